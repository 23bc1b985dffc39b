#pragma once

#include "framework/transfer/ChunkFile.h"
#include "framework/transfer/SaveTempFileVO.h"
#include "platform/messaging/Mediator.h"
#include "shared/records/Reply.h"

namespace tendrel {

/// Writes a download's chunks into its temp file, and decides after each exchange whether the file is complete, needs
/// more, must start again or is given up.
class SaveTempFileMediator final : public Mediator {
public:
    static constexpr auto NAME = "SaveTempFileMediator";

    SaveTempFileMediator();

    /// The download is to stop once the running exchange has ended.
    bool cancel = false;

private:
    static constexpr int MAX_RESTARTS = 3;

    void receive(const DataResultVO& package);
    /// Whether writing at the offset would leave no gap.
    bool isOnFile(const QString& file, qint64 offset) const;
    void saveChunk(const Reply& row, SaveTempFileVO& temp);
    void failWrite();
    void endExchange(const Reply& end, SaveTempFileVO temp);
    void settle(const Reply& end, const SaveTempFileVO& temp);
    void restart(const SaveTempFileVO& temp);
    void stop();
    void forgetDownload();

    ChunkFile file_;
    qint64 totalSize_ = 0;
    bool writeFailed_ = false;
    QString dataError_;
};

} // namespace tendrel
