/*
 * Takes a download from request to final file. RemoteFileLoadCommand makes room and sends the
 * request on, or refuses it; ContinuteFileDownloadCommand gets the finished temp file, has it
 * checked and moved, and then sends the complete or fail notice. The move is asked for by
 * notification, and its success is judged by whether the temp file has gone.
 */
#include "framework/transfer/DownloadCommands.h"

#include "framework/filesync/UpdateProxy.h"
#include "framework/switching/PrepareViewProxy.h"
#include "framework/transfer/ChunkFile.h"
#include "framework/transfer/RequestFileDataCommand.h"
#include "framework/transfer/StaticFileLoader.h"
#include "platform/io/Files.h"
#include "platform/messaging/Facade.h"
#include "platform/runtime/Runtime.h"
#include "shared/names/CoreConst.h"
#include "shared/names/OSType.h"
#include "shared/names/WorldConst.h"
#include "shared/records/AlertVo.h"
#include "shared/state/Global.h"
#include "shared/util/SoundKinds.h"
#include "shared/util/StorageCleanUp.h"
#include "shared/util/Trace.h"

namespace tendrel {
namespace {

constexpr double MIN_FREE_GIB = 0.3;

bool hasRoom() {
    return MyUtils::freeSpaceGiB() >= MIN_FREE_GIB;
}

bool isTheAppItself(const RemoteFileLoadVO& download) {
    // While no app name is set, a download with an empty path must not pass for the app.
    return !Global::appName.isEmpty() && download.remotePath == Global::appName;
}

/// Android does not let an app write over itself.
bool staysTemporary(const RemoteFileLoadVO& download) {
    return isTheAppItself(download) && Global::OS == OSType::ANDROID;
}

/// The temp files from which the download would go on.
QStringList resumedBy(const RemoteFileLoadVO& download) {
    // A download may have begun over the server link or over HTTP, so the temp files of both
    // routes are looked up. A route that yields no path is left out.
    QStringList files;
    for (const auto& file : {tempFileOf(download), staticTempFileOf(download.remotePath, download.ver)}) {
        if (file)
            files.append(*file);
    }
    return files;
}

} // namespace

void RemoteFileLoadCommand::execute(const RemoteFileLoadVO& download) {
    const QStringList resumed = resumedBy(download);
    MyUtils::boundUnfinishedDownloads(resumed);
    if (!hasRoom()) {
        // The app's own leftovers go first, so that the person is never told to free what the app holds.
        MyUtils::clearUnfinishedDownloads(resumed);
        MyUtils::checkFolderSize();
    }
    if (!hasRoom())
        return refuse(download);

    runtime().setKeepAwake(true);
    sendNotification(CoreConst::LOADING_MSG, download.remotePath);
    sendNotification(CoreConst::REQUEST_FILE_DATA, download);
}

// The batch is abandoned and the switching flag cleared before the fail notice goes out, so a
// listener that reacts to it finds both done. PrepareViewProxy may not be registered, hence the
// test.
void RemoteFileLoadCommand::refuse(const RemoteFileLoadVO& download) {
    sendNotification(CoreConst::LOADING, false);
    if (auto* batch = facade().retrieveProxy<PrepareViewProxy>())
        batch->abandonBatch();
    Global::isSwitching = false;
    sendNotification(WorldConst::ALERT_SHOW, {.str = "空间严重不足，请先清理空间（桌面程序管理可删除游戏）",
                                              .noBtn = false,
                                              .yesFun = [] { Global::isSwitching = false; },
                                              .noFun = [] {}});
    sendNotification(download.failNotice, download);
}

void ContinuteFileDownloadCommand::execute(const SaveTempFileVO& temp) {
    const auto& download = temp.remoteFileLoadVO;
    const auto* update = facade().retrieveProxy<UpdateProxy>();
    // In update mode the temp file counts as done where it is: putInPlace() is not called, so
    // there is neither a sound check nor a move here.
    const bool isDone = (update && update->updateMode) || putInPlace(temp);
    sendNotification(CoreConst::LOADING, false);

    if (!isDone)
        sendNotification(download.failNotice, download);
    else if (const auto* topic = std::get_if<Topic<RemoteFileLoadVO>>(&download.completeNotice))
        sendNotification(*topic, download);
    else
        sendNotification(std::get<Notification>(download.completeNotice));
}

bool ContinuteFileDownloadCommand::putInPlace(const SaveTempFileVO& temp) {
    // A page that a server sends in place of a sound would be kept for good, and never be fetched again.
    if (!SoundKinds::fileStartsAsNamed(temp.file, temp.remoteFileLoadVO.localPath)) {
        trace("not the sound it names", temp.remoteFileLoadVO.remotePath);
        removeTempFile(temp.file);
        return false;
    }
    sendNotification(CoreConst::OPER_TEMP_FILE, temp);
    // The move has to be over when sendNotification() returns, because a temp file that still
    // exists counts as a failure, except for the app's own package on Android, which is meant to
    // stay.
    return !pathExists(temp.file) || staysTemporary(temp.remoteFileLoadVO);
}

void MoveTempFileCommand::execute(const SaveTempFileVO& temp) {
    const auto& download = temp.remoteFileLoadVO;
    if (staysTemporary(download))
        return;
    const auto target = isTheAppItself(download) ? resolveInside(runtime().directories().application, Global::appName)
                                                 : resolveInside(Global::requestFilePath(), download.localPath);
    // Without a target nothing moves, and putInPlace() reads the temp file left behind as a
    // failure.
    if (target)
        moveFile(temp.file, *target);
}

void EasyDownloadCommand::execute(const QString& path) {
    sendNotification(CoreConst::ERROR_REPORT, "文件出错" + path);
}

} // namespace tendrel
