#include "framework/transfer/SaveTempFileMediator.h"

#include "platform/io/Files.h"
#include "platform/runtime/Runtime.h"
#include "shared/names/CoreConst.h"
#include "shared/records/LinkNotices.h"
#include "shared/util/Trace.h"

namespace tendrel {
namespace {

constexpr qint64 NO_NUMBER = -1;

/// What a chunk row, and the end of an exchange, say about the file.
struct Extent {
    explicit Extent(const Reply& reply)
        : total(reply.integer64(1).value_or(NO_NUMBER)), end(reply.integer64(2).value_or(NO_NUMBER)) {}

    bool isSound() const { return end >= 0 && end <= total; }
    bool reachesTotal() const { return isSound() && end == total; }

    qint64 total;
    qint64 end;
};

} // namespace

SaveTempFileMediator::SaveTempFileMediator() : Mediator(NAME) {
    on(CoreConst::SAVE_TEMP_FILE, &SaveTempFileMediator::receive);
    on(CoreConst::CANCEL_DOWNLOAD, [this] { cancel = true; });
    // The re-login and the HTTP route stop downloads too.
    on(CoreConst::DOWNLOAD_STOPED, &SaveTempFileMediator::forgetDownload);
}

void SaveTempFileMediator::receive(const DataResultVO& package) {
    const Reply reply(package);
    auto& temp = *reply.para<std::shared_ptr<SaveTempFileVO>>();
    if (reply.isEnd())
        return endExchange(reply, temp);

    // Whatever follows a chunk that was not written would leave a gap.
    if (!writeFailed_ && dataError_.isEmpty())
        saveChunk(reply, temp);
    if (package.isBreak)
        sendNotification(CoreConst::CONTINUE_SEND_REQUEST);
}

bool SaveTempFileMediator::isOnFile(const QString& file, qint64 offset) const {
    if (!file_.isOpenOn(file))
        return offset <= fileSize(file);
    // Nearly every chunk follows the one before, which spares asking the file system.
    return offset == file_.end() || offset <= file_.size();
}

void SaveTempFileMediator::saveChunk(const Reply& row, SaveTempFileVO& temp) {
    auto& download = temp.remoteFileLoadVO;
    const Extent extent(row);
    const auto bytes = row.bytes(4);
    const auto start = extent.end - bytes.size();
    if (!row.status().startsWith('0') || row.integer64(3) != bytes.size() || !extent.isSound() || start < 0 ||
        !isOnFile(temp.file, start)) {
        dataError_ = download.remotePath + ' ' + row.text(1) + " data error";
        cancel = true;
        return;
    }

    download.isEnd |= extent.reachesTotal();
    download.isModified |= extent.end > temp.offset;
    totalSize_ = extent.total;
    if (file_.open(temp.file) && file_.write(start, bytes))
        download.position = extent.end;
    else
        failWrite();
}

void SaveTempFileMediator::failWrite() {
    traceFailedSave(file_.position());
    writeFailed_ = cancel = true;
}

void SaveTempFileMediator::endExchange(const Reply& end, SaveTempFileVO temp) {
    auto& download = temp.remoteFileLoadVO;
    writeFailed_ = false;
    // A chunk request that the link has given up on would fail again from the next offset, and hold the link.
    if (!dataError_.isEmpty() || end.wasAbandoned())
        return stop();
    if (download.isEnd || Extent(end).reachesTotal() || !download.isModified)
        return settle(end, temp);
    if (cancel)
        return stop();

    download.isModified = false;
    sendNotification(CoreConst::LOADING_TOTAL_PROCESS_MSG, {.total = totalSize_, .position = download.position});
    sendNotification(CoreConst::CALL_BACK_COMMAND, download);
}

void SaveTempFileMediator::settle(const Reply& end, const SaveTempFileVO& temp) {
    const Extent extent(end);
    if (end.failed() || extent.total < 0 || !file_.open(temp.file))
        return stop();
    if (!file_.flush())
        failWrite();
    if (file_.position() != extent.end || file_.size() > extent.total)
        return restart(temp);
    // The server has nothing more for now. What has come is kept for the next attempt.
    if (file_.size() < extent.total)
        return stop();

    file_.close();
    sendNotification(CoreConst::FILE_DOWNLOADED, temp);
}

void SaveTempFileMediator::restart(const SaveTempFileVO& temp) {
    file_.discard();
    removePath(temp.file);
    auto download = temp.remoteFileLoadVO;
    if (++download.restarts >= MAX_RESTARTS)
        return stop();

    download.position = 0;
    download.isEnd = download.isModified = false;
    // The file starts afresh, so a write that failed before says nothing of the chunks to come.
    writeFailed_ = false;
    sendNotification(CoreConst::CALL_BACK_COMMAND, download);
}

void SaveTempFileMediator::stop() {
    // Before the gateway hears of it, since it may start the next download at once.
    forgetDownload();
    sendNotification(CoreConst::DOWNLOAD_STOPED);
}

void SaveTempFileMediator::forgetDownload() {
    // What has come is kept for the next attempt.
    if (!file_.flush())
        failWrite();
    file_.close();
    cancel = writeFailed_ = false;
    // Raised only once the slot is free, or the report of the error could not be sent.
    if (!dataError_.isEmpty())
        runtime().post(*this, [text = std::exchange(dataError_, {})] { throw Error(text); });
}

} // namespace tendrel
