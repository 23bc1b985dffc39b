#include "framework/transfer/SaveTempFileMediator.h"

#include "platform/io/Files.h"
#include "platform/runtime/Runtime.h"
#include "shared/names/CoreConst.h"
#include "shared/records/LinkNotices.h"
#include "shared/util/StorageCleanUp.h"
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
    if (!rate_)
        rate_.emplace().start();
    if (reply.isEnd())
        return endExchange(reply, temp);

    // Whatever follows a chunk that was not written would leave a gap.
    if (!writeFailed_ && !startsAgain_ && refusal_.isEmpty())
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
        !isOnFile(temp.file, start))
        return refuse(download.remotePath + ' ' + row.text(1) + " data error");
    if (!rate_->count(bytes.size()))
        return refuse(download.remotePath + " too slow");
    if (!hasRoomFor(temp, extent.total))
        return refuse(download.remotePath + ' ' + row.text(1) + " no room");
    if (!keepsTotal(temp, extent.total)) {
        startsAgain_ = true;
        return;
    }

    download.isEnd |= extent.reachesTotal();
    download.isModified |= extent.end > temp.offset;
    totalSize_ = extent.total;
    if (file_.open(temp.file) && file_.write(start, bytes)) {
        download.position = extent.end;
        writeSoon();
    } else {
        failWrite();
    }
}

bool SaveTempFileMediator::keepsTotal(SaveTempFileVO& temp, qint64 total) {
    auto& download = temp.remoteFileLoadVO;
    if (download.total < 0) {
        // A temp file that holds bytes already says under which total they came; one that says nothing starts again.
        const bool begins = temp.offset == 0;
        download.total = begins ? total : recordedTotal(temp.file).value_or(NO_NUMBER);
        if (begins && !recordTotal(temp.file, total))
            failWrite();
    }
    return download.total == total;
}

bool SaveTempFileMediator::hasRoomFor(const SaveTempFileVO& temp, qint64 total) {
    // Every row states the same total, so a volume that fills is noticed within a second.
    const Duration now = runtime().elapsed();
    if (roomLookedAt_ && now - *roomLookedAt_ < ROOM_LOOK)
        return true;
    roomLookedAt_ = now;
    const qint64 written = file_.isOpenOn(temp.file) ? file_.size() : fileSize(temp.file);
    if (DownloadBounds::hasRoomFor(temp.file, total - written))
        return true;
    // Other downloads' leftovers go before this one is refused.
    MyUtils::clearUnfinishedDownloads({temp.file});
    return DownloadBounds::hasRoomFor(temp.file, total - written);
}

void SaveTempFileMediator::writeSoon() {
    if (!file_.isHolding() || writeLater_.isActive())
        return;
    writeLater_ = runtime().setTimeout(*this, WRITE_DELAY, [this] {
        if (!file_.flush())
            failWrite();
    });
}

void SaveTempFileMediator::failWrite() {
    traceFailedSave(file_.position());
    writeFailed_ = cancel = true;
}

void SaveTempFileMediator::refuse(const QString& reason) {
    refusal_ = reason;
    cancel = true;
}

void SaveTempFileMediator::endExchange(const Reply& end, SaveTempFileVO& temp) {
    auto& download = temp.remoteFileLoadVO;
    writeFailed_ = false;
    if (std::exchange(startsAgain_, false))
        return restart(temp);
    if (refusal_.isEmpty() && !rate_->isKept())
        refuse(download.remotePath + " too slow");
    // A chunk request that the link has given up on would fail again from the next offset, and hold the link.
    if (!refusal_.isEmpty() || end.wasAbandoned())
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
    const auto& download = temp.remoteFileLoadVO;
    const qint64 began = download.total >= 0 ? download.total : recordedTotal(temp.file).value_or(NO_NUMBER);
    const bool isOneFile = file_.size() == 0 || began == extent.total;
    if (!isOneFile || file_.position() != extent.end || file_.size() > extent.total)
        return restart(temp);
    // The server has nothing more for now. What has come is kept for the next attempt.
    if (file_.size() < extent.total)
        return stop();

    file_.close();
    forgetTotal(temp.file);
    writeLater_.cancel();
    roomLookedAt_.reset();
    rate_.reset();
    sendNotification(CoreConst::FILE_DOWNLOADED, temp);
}

void SaveTempFileMediator::restart(const SaveTempFileVO& temp) {
    writeLater_.cancel();
    file_.discard();
    removeTempFile(temp.file);
    auto download = temp.remoteFileLoadVO;
    if (++download.restarts >= MAX_RESTARTS)
        return stop();

    download.position = 0;
    download.total = NO_NUMBER;
    download.isEnd = download.isModified = false;
    // The file starts afresh, so a write that failed before says nothing of the chunks to come, and its total may
    // need another room.
    writeFailed_ = false;
    roomLookedAt_.reset();
    sendNotification(CoreConst::CALL_BACK_COMMAND, download);
}

void SaveTempFileMediator::stop() {
    // Before the gateway hears of it, since it may start the next download at once.
    forgetDownload();
    sendNotification(CoreConst::DOWNLOAD_STOPED);
}

void SaveTempFileMediator::forgetDownload() {
    // What has come is kept for the next attempt.
    writeLater_.cancel();
    if (!file_.flush())
        failWrite();
    file_.close();
    cancel = writeFailed_ = startsAgain_ = false;
    roomLookedAt_.reset();
    rate_.reset();
    // The person hears of it as of any failed download; the trace keeps what the server did.
    if (!refusal_.isEmpty())
        trace(std::exchange(refusal_, {}), NAME);
}

} // namespace tendrel
