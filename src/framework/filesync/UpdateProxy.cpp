/*
 * Downloads the outdated files of a set one after another. updateNext() requests the first
 * outdated entry and returns; when that file is there, a command marks it and calls updateNext()
 * again, until none is left and the completion is sent. The completion therefore has to be set
 * before a set is started.
 */
#include "framework/filesync/UpdateProxy.h"

#include "framework/filesync/UpdateGlobal.h"
#include "platform/io/Files.h"
#include "shared/names/CoreConst.h"
#include "shared/records/RemoteFileLoadVO.h"
#include "shared/state/Global.h"

#include <algorithm>
#include <array>

namespace tendrel {
namespace {

constexpr std::array NEED_RESTART{"module/Main.swf", "module/StartprocessModule.swf", "module/AllLibs.swf"};

} // namespace

void UpdateProxy::updateFileSet(UpdateFileSet entries) {
    fileSets_ = std::move(entries);
    if (std::ranges::any_of(fileSets_, &UpdateListItemVO::isDatabase))
        UpdateGlobal::closeDatabase();
    updateNext();
}

void UpdateProxy::markLoaded(const QString& path) {
    // Every entry of that path, or a file that is listed twice would be downloaded for ever.
    for (const auto& entry : fileSets_)
        if (entry->wfname == path)
            entry->hasLoaded = true;
}

void UpdateProxy::updateNext() {
    const auto next = std::ranges::find_if(fileSets_, [this](const auto& entry) { return isOutdated(*entry); });
    // The copy keeps the entry alive even if a receiver of the notifications replaces the set.
    if (next != fileSets_.end())
        return download(std::shared_ptr(*next));

    // Emptied before the notifications, so that a set started by one of their receivers is not
    // lost.
    fileSets_.clear();
    sendNotification(CoreConst::LOADING_CLOSE_PROCESS);
    sendNotification(CoreConst::DISABLE_CANCEL_DOWNLOAD);
    // A copy, as its receiver may set the next set's completion.
    sendNotification(Notification(completeNotice));
}

bool UpdateProxy::isOutdated(const UpdateListItemVO& entry) const {
    const auto file = updateMode ? UpdateGlobal::getTempFile(entry) : UpdateGlobal::getLocalFile(entry);
    if (!file || entry.isUpdate || entry.isLeftToSystem())
        return false;
    // The mark alone is not enough: an entry marked as loaded is fetched again if its file is
    // gone, unless it is the app's package.
    return !entry.hasLoaded || (!entry.isAppPackage() && !pathExists(*file));
}

void UpdateProxy::download(const std::shared_ptr<UpdateListItemVO>& entry) {
    // Set as soon as the download is asked for, not when it ends.
    if (std::find(NEED_RESTART.begin(), NEED_RESTART.end(), entry->wfname) != NEED_RESTART.end())
        Global::reboot = true;
    sendNotification(CoreConst::LOADING_INIT_PROCESS);
    sendNotification(CoreConst::REMOTE_FILE_LOAD,
                     {.remotePath = entry->wfname,
                      .localPath = Global::localPath + entry->wfname,
                      .completeNotice = Notification(CoreConst::UPDATE_SINGLE_FILE_COMPLETE, entry),
                      .updateVO = entry,
                      .ver = entry->version});
}

} // namespace tendrel
