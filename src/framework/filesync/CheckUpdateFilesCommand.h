#pragma once

#include "framework/filesync/UpdateListVO.h"
#include "platform/io/BackgroundJob.h"
#include "platform/messaging/Notifier.h"

#include <QStringList>

#include <atomic>

namespace tendrel {

/// Compares a list with the files on the device and marks its entries. The checksums are made on another thread.
class CheckUpdateFilesCommand final : public Command {
public:
    /// The notification's type. Any other means the temp files, by size and checksum.
    static constexpr auto LOCAL_FILES = "l";
    static constexpr auto TEMP_SIZES = "s";

    void execute(const std::shared_ptr<UpdateListVO>& list, const QString& mode);

private:
    struct Queued {
        qint64 index;
        std::shared_ptr<UpdateListItemVO> entry;
        QString file;
    };

    void compareSizes();
    bool needsChecksum(const UpdateListItemVO& entry) const;
    void startChecksums();
    void compareChecksums(const QStringList& checksums);
    void markCorrect(UpdateListItemVO& entry) const;

    std::shared_ptr<UpdateListVO> list_;
    QString mode_;
    // The job reads the first and writes the second, so it is declared after them and ends before them.
    std::vector<Queued> queued_;
    std::atomic<qint64> progress_ = 0;
    BackgroundJob job_;
};

} // namespace tendrel
