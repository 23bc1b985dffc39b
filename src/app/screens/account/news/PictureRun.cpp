/*
 * Works through a list of server paths with one download at a time. continueFrom() looks for the
 * next picture the device lacks and requests it, and the notice of its arrival or failure moves
 * the run on. An index equal to the list's size means that no run is going on.
 */
#include "app/screens/account/news/PictureRun.h"

#include "platform/io/Files.h"
#include "platform/messaging/Facade.h"
#include "platform/runtime/Runtime.h"
#include "shared/names/CoreConst.h"
#include "shared/records/RemoteFileLoadVO.h"
#include "shared/state/Global.h"

#include <QScopedValueRollback>

namespace tendrel {
namespace {

constexpr Topic<QString> ARRIVED{"NewsScreenDownNewsImg"};
constexpr Topic<RemoteFileLoadVO> FAILED{"NewsScreenDownNewsImgFailed"};

const QString SERVER_ROOT = "/home/vqrt/BOOK/";

// "/home/vqrt/BOOK/pnews/a.jpg" becomes "tendrel/cache/pnews/a.jpg" below Global::localPath. A
// path without the root is appended whole.
QString localPathOf(QString serverPath) {
    if (const qsizetype root = serverPath.indexOf(SERVER_ROOT); root >= 0)
        serverPath.remove(root, SERVER_ROOT.size());
    return Global::localPath + "tendrel/cache/" + serverPath;
}

bool isToBeFetched(const QString& serverPath) {
    const auto file = newsPictureFile(serverPath);
    return serverPath.contains(SERVER_ROOT + "pnews/") && file && !pathExists(*file);
}

} // namespace

std::optional<QString> newsPictureFile(const QString& serverPath) {
    return resolveInside(Global::appDocument(), localPathOf(serverPath));
}

PictureRun::PictureRun() {
    Facade::core().listen(*this, ARRIVED, [this](const QString& serverPath) { takeArrival(serverPath); });
    Facade::core().listen(*this, FAILED, [this](const RemoteFileLoadVO& failed) { takeFailure(failed.remotePath); });
}

void PictureRun::start(const QStringList& serverPaths) {
    // Drops a start that is still waiting, so that of several calls during a run only the latest
    // list is tried again.
    retry_.cancel();
    if (isRunning()) {
        // The lambda copies the list, because the caller's reference may be gone a second later.
        retry_ = runtime().delayedCall(*this, 1s, [=, this] { start(serverPaths); });
        return;
    }
    paths_ = serverPaths;
    continueFrom(0);
}

void PictureRun::continueFrom(qsizetype index) {
    // With three paths of which the first is on the device, continueFrom(0) sets the index to 1.
    // If none is left it becomes 3, and the run ends.
    index_ = std::find_if(paths_.cbegin() + index, paths_.cend(), isToBeFetched) - paths_.cbegin();
    if (!isRunning())
        return ended.emit();

    const QString path = paths_[index_];
    // Puts back the earlier value rather than false, so that a request nested in this one by an
    // immediate answer does not clear the flag too early.
    const QScopedValueRollback asking(isAsking_, true);
    Facade::core().sendNotification(CoreConst::REMOTE_FILE_LOAD, {.remotePath = path,
                                                                  .localPath = localPathOf(path),
                                                                  .completeNotice = Notification(ARRIVED, path),
                                                                  .failNotice = FAILED,
                                                                  .requester = lifetime()});
}

void PictureRun::takeArrival(const QString& serverPath) {
    if (awaits(serverPath))
        continueFrom(index_ + 1);
    else if (!isRunning())
        continueFrom(0); // A download left from an earlier visit has kept the link from this run until now.
}

void PictureRun::takeFailure(const QString& serverPath) {
    // What is refused on the spot, for a busy link or a full device, would be refused for every other picture too.
    if (awaits(serverPath))
        continueFrom(isAsking_ ? paths_.size() : index_ + 1);
}

} // namespace tendrel
