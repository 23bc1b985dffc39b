/*
 * Moves downloaded temp files to their final places and records the progress as lines of JSON. For
 * each entry, install() decides whether its temp file is fit to be moved; a moved entry is marked,
 * and the whole list is then added to the record. An entry that cannot be installed is passed
 * over, and completion is sent in either case.
 */
#include "framework/filesync/OperUpdateCommand.h"

#include "framework/filesync/UpdateGlobal.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "shared/names/CoreConst.h"
#include "shared/state/Global.h"

namespace tendrel {
namespace {

Json toJson(const UpdateListItemVO& entry) {
    Json size;
    // A double holds whole numbers exactly up to 2^53, which is ample for bytes.
    if (entry.size)
        size.value = double(*entry.size);
    return {Json::Object{{"wbid", {entry.wbid}},
                         {"wfname", {entry.wfname}},
                         {"wbfkind", {entry.wbfkind}},
                         {"version", {entry.version}},
                         {"inneed", {entry.inneed}},
                         {"size", size},
                         {"crc", {entry.crc}},
                         {"hasLoaded", {entry.hasLoaded}},
                         {"isUpdate", {entry.isUpdate}}}};
}

Json toJson(const UpdateListVO& list) {
    Json::Array entries;
    for (const auto& entry : list.list)
        entries.push_back(toJson(*entry));
    return {Json::Object{{"updateType", {list.updateType}}, {"fileType", {list.fileType}}, {"list", {entries}}}};
}

bool install(const UpdateListItemVO& entry) {
    const auto temp = UpdateGlobal::getTempFile(entry);
    if (entry.isUpdate || !temp || !pathExists(*temp))
        return false;
    // What an interrupted download left must not replace a file that works.
    if (entry.size && entry.size != fileSize(*temp))
        return false;
    if (entry.isDatabase())
        UpdateGlobal::closeDatabase();
    // The local path needs no check here, since an entry with a temp path also has a local one.
    return moveFile(*temp, *UpdateGlobal::getLocalFile(entry));
}

} // namespace

void OperUpdateCommand::execute(const std::shared_ptr<UpdateListVO>& list) {
    if (!list)
        return sendNotification(CoreConst::OPER_UPDATE_COMPLETE);

    QByteArray record;
    sendNotification(CoreConst::STARTUP_STEP_BEGIN, QString("安装文件:%1个").arg(list->list.size()));

    for (const auto& entry : list->list) {
        if (!install(*entry))
            continue;
        // Marked before it is recorded: if two of three new entries are installed, the first line
        // shows one mark and the second shows two.
        entry->isUpdate = true;
        record.append(toJson(*list).serialize().toUtf8()).append('\n');
    }
    // Written whole at the end, so that a full disk leaves the record of the last install as it was.
    writeFile(joinPath(Global::requestFilePath(), UpdateGlobal::UPDATE_FILE_PATH), record);
    sendNotification(CoreConst::OPER_UPDATE_COMPLETE);
}

} // namespace tendrel
