/*
 * Compares the entries of an update list with the installed or the temp files, and sends the list
 * on once they are marked. Sizes are compared first; entries that also need a checksum are queued,
 * and a background job works through the queue while a timer reports progress. With no list or an
 * empty queue, completion is sent at once.
 */
#include "framework/filesync/CheckUpdateFilesCommand.h"

#include "framework/filesync/UpdateGlobal.h"
#include "framework/settings/ConfigProxy.h"
#include "platform/io/Crc32.h"
#include "platform/io/Files.h"
#include "platform/messaging/Facade.h"
#include "platform/runtime/Runtime.h"
#include "shared/names/CoreConst.h"
#include "shared/records/LinkNotices.h"

#include <QDebug>

namespace tendrel {
namespace {

constexpr auto CAPTION = "正在对比文件";
constexpr Duration PROGRESS_PERIOD = 500ms;

} // namespace

void CheckUpdateFilesCommand::execute(const std::shared_ptr<UpdateListVO>& list, const QString& mode) {
    list_ = list;
    mode_ = mode;
    sendNotification(CoreConst::STARTUP_STEP_BEGIN, "检查文件..");
    if (list_) {
        UpdateGlobal::closeDatabase();
        sendNotification(CoreConst::LOADING_TOTAL_PROCESS_MSG, {.caption = CAPTION});
        compareSizes();
    }
    if (queued_.empty())
        sendNotification(CoreConst::CHECK_UPDATE_FILES_COMPLETE, list_);
    else
        startChecksums();
}

void CheckUpdateFilesCommand::compareSizes() {
    const bool keepsWordSounds = Facade::core().retrieveProxy<IConfigProxy>()->getValue("localMp3") == "true";
    for (qint64 index = 0; index < std::ssize(list_->list); ++index) {
        const auto& entry = list_->list[size_t(index)];
        // Marked as done, these entries are passed over by the download and by the install.
        if (!keepsWordSounds && entry->wfname.contains("mp3/ESOUND_"))
            entry->isUpdate = true;
        if (entry->isUpdate || entry->isLeftToSystem())
            continue;

        const auto file = mode_ == LOCAL_FILES ? UpdateGlobal::getLocalFile(*entry) : UpdateGlobal::getTempFile(*entry);
        if (!file || !pathExists(*file) || entry->size != fileSize(*file))
            entry->hasLoaded = false;
        else if (needsChecksum(*entry))
            queued_.push_back({index, entry, *file});
        else
            markCorrect(*entry);
    }
}

// Where this says no, an equal size alone marks the entry correct: for mp3 files, for entries
// without a listed CRC, and for every entry in the TEMP_SIZES mode.
bool CheckUpdateFilesCommand::needsChecksum(const UpdateListItemVO& entry) const {
    return mode_ != TEMP_SIZES && !entry.crc.isEmpty() && !entry.wfname.endsWith("mp3");
}

void CheckUpdateFilesCommand::startChecksums() {
    // The timer and the job both use this command, so it must stay alive until the job's end
    // releases it.
    retain();
    runtime().setInterval(*this, PROGRESS_PERIOD, [this] {
        sendNotification(CoreConst::LOADING_TOTAL_PROCESS_MSG,
                         {.total = std::ssize(list_->list), .position = progress_, .caption = CAPTION});
    });
    const auto compute = [this](const std::stop_token& stop) {
        QStringList checksums;
        for (const Queued& each : queued_) {
            // The place in the whole list, not in the queue: if only index 150 of a list of 200 is
            // queued, the progress reads 150 of 200.
            progress_ = each.index;
            // A failed checksum still adds a "0", since the results are matched to the queue by
            // position.
            checksums.append(QString::number(crc32OfFile(each.file, stop).value_or(0)));
        }
        return checksums;
    };
    job_.start(compute, [this](const QStringList& checksums) {
        compareChecksums(checksums);
        release();
        sendNotification(CoreConst::CHECK_UPDATE_FILES_COMPLETE, list_);
    });
}

void CheckUpdateFilesCommand::compareChecksums(const QStringList& checksums) {
    auto checksum = checksums.begin();
    for (const auto& [index, entry, file] : queued_) {
        const QString& computed = *checksum++;
        // Compared as text, and the computed side has no leading zeros, so a listed "0123" would
        // not match "123".
        if (computed == entry->crc) {
            markCorrect(*entry);
            continue;
        }
        qDebug().noquote() << entry->wfname << "has the checksum" << computed << "instead of" << entry->crc;
        entry->hasLoaded = false;
        // The next download would resume at its end, and take it for complete.
        if (mode_ != LOCAL_FILES)
            removePath(file);
    }
}

void CheckUpdateFilesCommand::markCorrect(UpdateListItemVO& entry) const {
    (mode_ == LOCAL_FILES ? entry.isUpdate : entry.hasLoaded) = true;
}

} // namespace tendrel
