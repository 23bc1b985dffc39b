#pragma once

#include "framework/transfer/ChunkFile.h"
#include "framework/transfer/DownloadBounds.h"
#include "framework/transfer/SaveTempFileVO.h"
#include "platform/messaging/Mediator.h"
#include "shared/records/Reply.h"

namespace tendrel {

/// Writes a download's chunks into its temp file, and decides after each exchange whether the file is complete, needs
/// more, must start again or is given up. Whatever the server sends, a download ends as failed at worst.
class SaveTempFileMediator final : public Mediator {
public:
    static constexpr auto NAME = "SaveTempFileMediator";

    SaveTempFileMediator();

    /// The download is to stop once the running exchange has ended.
    bool cancel = false;

    /// What has come is in the file this long after it came at the latest, so that a run that is killed resumes from
    /// it. Chunks that come sooner after one another are gathered into larger writes, which cost far less.
    static constexpr Duration WRITE_DELAY = 100ms;
    /// A look at the volume's room reads the system's table of mounts, some 50 µs, and a fast download has hundreds of
    /// answers a second.
    static constexpr Duration ROOM_LOOK = 1s;

private:
    static constexpr int MAX_RESTARTS = 3;

    void receive(const DataResultVO& package);
    /// Whether writing at the offset would leave no gap.
    bool isOnFile(const QString& file, qint64 offset) const;
    void saveChunk(const Reply& row, SaveTempFileVO& temp);
    /// Whether all of the file's bytes come under this total.
    bool keepsTotal(SaveTempFileVO& temp, qint64 total);
    bool hasRoomFor(const SaveTempFileVO& temp, qint64 total);
    /// Writes what is gathered within WRITE_DELAY.
    void writeSoon();
    void failWrite();
    /// Ends the download as failed at the end of the exchange, for a reason that goes to the trace.
    void refuse(const QString& reason);
    void endExchange(const Reply& end, SaveTempFileVO& temp);
    void settle(const Reply& end, const SaveTempFileVO& temp);
    void restart(const SaveTempFileVO& temp);
    void stop();
    void forgetDownload();

    ChunkFile file_;
    qint64 totalSize_ = 0;
    bool writeFailed_ = false;
    bool startsAgain_ = false;
    std::optional<Duration> roomLookedAt_;
    Subscription writeLater_;
    QString refusal_;
    std::optional<LeastRate> rate_;
};

} // namespace tendrel
