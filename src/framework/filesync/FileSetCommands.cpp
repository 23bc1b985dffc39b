/*
 * Starts the download of a file set, moves it on after each file, and loads the code modules once
 * a set is complete. The starting commands hand the UpdateProxy a completion that carries their
 * request or list, and each finished file comes back here to be marked before the next is looked
 * for.
 */
#include "framework/filesync/FileSetCommands.h"

#include "framework/assets/AssetLibProxy.h"
#include "framework/filesync/UpdateGlobal.h"
#include "framework/filesync/UpdateProxy.h"
#include "platform/messaging/Facade.h"
#include "shared/names/CoreConst.h"

namespace tendrel {
namespace {

void startSet(const UpdateFileSet& files, Notification completion) {
    auto& update = *Facade::core().retrieveProxy<UpdateProxy>();
    // Set first, because a set with nothing outdated completes inside updateFileSet().
    update.completeNotice = std::move(completion);
    update.updateFileSet(files);
}

} // namespace

void UpdateFilesCommand::execute(const UpdateFilesVO& request) {
    startSet(request.files, {request.completeNotice, request});
    if (request.cancelable)
        sendNotification(CoreConst::ENABLE_CANCEL_DOWNLOAD);
}

void UpdateAssetsCommand::execute(const std::shared_ptr<UpdateListVO>& list) {
    if (!list)
        return sendNotification(CoreConst::UPDATE_COMPLETE);
    startSet(list->list, {CoreConst::UPDATE_COMPLETE, list});
}

void LocalFilesLoadCommand::execute(const LocalFilesLoadCommandVO& request) {
    startSet(request.files, {CoreConst::LOCAL_FILES_LOAD_UPDATE_COMPLETE, request});
}

void UpdateSingleFileCompleteCommand::execute(const std::shared_ptr<UpdateListItemVO>& entry) {
    // Names no download of the set, whose own completion is still to come.
    if (!entry)
        return;
    auto& update = *facade().retrieveProxy<UpdateProxy>();
    // Before updateNext(), which would otherwise pick the same entry again.
    update.markLoaded(entry->wfname);
    sendNotification(CoreConst::LOADING, false);
    update.updateNext();
}

void LocalFilesLoadUpdateCompleteCommand::execute(const LocalFilesLoadCommandVO& request) {
    // Only modules with a valid local place are loaded. Their root has to be named, as an entry's
    // default is the packaged folder, not the downloads.
    std::vector<IFileVO> modules;
    for (const auto& entry : request.files)
        if (entry->type() == AssetsType::SWF && UpdateGlobal::getLocalFile(*entry))
            modules.push_back({.path = entry->wfname,
                               .type = AssetsType::SWF,
                               .version = entry->version,
                               .root = FileRoot::Downloads});

    auto& loader = *facade().retrieveProxy<AssetLibProxy>();
    loader.completeNotice = request.completeNotice;
    loader.loadLibs(modules);
}

} // namespace tendrel
