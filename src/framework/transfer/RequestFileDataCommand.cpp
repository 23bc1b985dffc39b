#include "framework/transfer/RequestFileDataCommand.h"

#include "framework/filesync/UpdateListVO.h"
#include "framework/link/Packet.h"
#include "framework/link/Request.h"
#include "framework/link/SocketProxy.h"
#include "framework/transfer/SaveTempFileVO.h"
#include "framework/transfer/StaticFileMediator.h"
#include "platform/io/Files.h"
#include "platform/messaging/Facade.h"
#include "shared/names/CmdStr.h"
#include "shared/names/CoreConst.h"
#include "shared/names/ShareConst.h"
#include "shared/records/Player.h"
#include "shared/state/Global.h"
#include "shared/util/StorageCleanUp.h"
#include "shared/util/Trace.h"

namespace tendrel {
namespace {

using namespace Qt::StringLiterals;

using Download = RemoteFileLoadVO;

constexpr qsizetype TRACED_PATH = 200;

bool prefersHttp(const Download& download) {
    return download.downType == Download::DEFAULT && !download.isHttpErr && StaticFileMediator::isConfigured() &&
           (download.remotePath.startsWith(u"Market/music/") || download.remotePath.startsWith(u"Market/video/"));
}

/// The command, and the fields with which it names the file.
Fields fileFields(const Download& download) {
    const auto& type = download.downType;
    if (const auto& entry = download.updateVO; entry && type == Download::DEFAULT) {
        const auto command = Global::getSharedProperty(ShareConst::DOWNLOAD_CMD).toString();
        return {command, operatorId(), entry->wbid, entry->version, entry->wfname};
    }
    if (type == Download::DEFAULT)
        return {CmdStr::DOWN_HOST_FILE, download.remotePath};

    const auto personalFileOf = [&](const QString& holder) -> Fields {
        return {CmdStr::DOWN_PER_DATA_FILE_FROM_HOST, holder, download.remotePath};
    };
    if (type == Download::DOWN_TYPE_PER)
        return personalFileOf(Global::player ? Global::player->operId : QString());
    if (type == Download::DOWN_CHRISTMAS)
        return personalFileOf("chrpic");
    if (type == Download::DOWN_MOMDAY)
        return personalFileOf("momday");
    return {CmdStr::DOWN_USER_FILE, download.remotePath};
}

qint64 resumeOffset(const Download& download, const QString& tempFile) {
    return download.position != 0 && pathExists(tempFile) ? download.position : fileSize(tempFile);
}

} // namespace

std::optional<QString> tempFileOf(const RemoteFileLoadVO& download) {
    const auto root = Global::requestFilePath();
    const bool isDefault = download.downType == Download::DEFAULT;
    const QString version = isDefault && download.updateVO ? download.updateVO->version : u"000"_s;

    // Each chunk of a download asks for the same temp file, which costs more to work out than to remember.
    struct Named {
        QString root, localPath, version;
        bool isDefault = false;
        std::optional<QString> file;
    };
    static Named last;
    if (root.path() == last.root && download.localPath == last.localPath && version == last.version &&
        isDefault == last.isDefault)
        return last.file;

    const auto file = staysInside(download.localPath)
                          ? resolveInside(root, (isDefault ? "tmpOVU/" : "") + download.localPath + '.' + version +
                                                    MyUtils::TEMP_SUFFIX)
                          : std::nullopt;
    last = {root.path(), download.localPath, version, isDefault, file};
    return file;
}

void RequestFileDataCommand::execute(RemoteFileLoadVO download, const QString& type) {
    // What has come stays in the temp file, for a later request to resume from.
    if (download.requester && !download.requester->isAlive())
        return sendNotification(CoreConst::DOWNLOAD_STOPED);
    download.isHttpErr |= type == StaticFileMediator::MISSED;
    if (prefersHttp(download)) {
        return sendNotification(StaticFileMediator::LOAD_FILE, {.remotePath = download.remotePath,
                                                                .localPath = download.localPath,
                                                                .ver = download.ver,
                                                                .data = download});
    }

    // A server that let the last few trickle until they were given up would hold the link with this one too.
    if (SocketProxy::instance().refusesDownloads()) {
        trace("downloads rest", download.remotePath.left(TRACED_PATH));
        return sendNotification(CoreConst::DOWNLOAD_STOPED);
    }
    const auto file = tempFileOf(download);
    if (!file)
        return sendNotification(CoreConst::DOWNLOAD_STOPED);

    const auto offset = resumeOffset(download, *file);
    // Shared, so that the progress which one package notes in it is there for the next.
    const auto progress = std::make_shared<SaveTempFileVO>(SaveTempFileVO{*file, download, offset});
    auto fields = fileFields(download);
    // The offset and the chunk size follow, and the list need not grow twice for them.
    fields.reserve(fields.size() + 2);
    fields << offset << Global::packSizeB();
    // The path comes from the server, and one that no packet can carry fails this download, not the app.
    if (!fitsPacket(fields)) {
        trace("too long to ask for", download.remotePath.left(TRACED_PATH));
        return sendNotification(CoreConst::DOWNLOAD_STOPED);
    }
    // Each chunk is written as it comes, so that a download cut short resumes from what arrived.
    sendBackgroundRequest(Intent::Ask, CoreConst::SAVE_TEMP_FILE, std::move(fields),
                          {.para = progress, .encode = SendCommandVO::AS_BYTES, .rows = Rows::AsTheyCome});
}

} // namespace tendrel
