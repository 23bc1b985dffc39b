/*
 * Commands that frame an update of files: one asks the server for a list, one fills that list from
 * the answer, one reports the set to the server, and one clears the temp folder. The list object
 * travels with the request and comes back with the reply, and the updateState setting decides
 * whether the report is sent.
 */
#include "framework/filesync/FileListCommands.h"

#include "framework/filesync/UpdateGlobal.h"
#include "framework/link/Request.h"
#include "framework/settings/ConfigProxy.h"
#include "platform/io/Files.h"
#include "platform/io/Numbers.h"
#include "platform/messaging/Facade.h"
#include "shared/names/CmdStr.h"
#include "shared/names/CoreConst.h"
#include "shared/records/ToastVO.h"
#include "shared/state/Global.h"

namespace tendrel {
namespace {

/// File lists are published under the shared account.
constexpr auto LIST_OPERATOR = "150";

const char* listCommand(const QString& updateType) {
    if (updateType == "f")
        return CmdStr::LIST_ALL_BIN_FILE_FOR_PAD;
    return updateType == "a" ? CmdStr::LIST_ALL_BIN_FILE_FOR_PADAUTO : CmdStr::LIST_NEWER_BIN_FILE;
}

// Fields 0 and 5 are not taken over. Both progress marks stay false, so a new entry counts as
// still to be done.
UpdateListItemVO entryOf(const Reply& row) {
    return {.wbid = row.text(1),
            .wfname = row.text(2),
            .wbfkind = row.text(3),
            .version = row.text(4),
            .size = parseInteger(row.text(6)),
            .crc = row.text(7)};
}

} // namespace

void GetUpdateListCommandByDefault::execute(const std::shared_ptr<UpdateListVO>& list) {
    // Without a list there is nothing to fill, and no reply notification to send it under.
    if (list)
        sendRequest(Intent::Ask, list->completeNotice, {listCommand(list->updateType), LIST_OPERATOR, list->fileType},
                    {.para = list});
}

void RecUpdateListCommand::execute(const Reply& reply) {
    if (reply.failed())
        return sendNotification(CoreConst::TOAST, {.msg = "更新数据有错"});
    // Rows are appended to the very list that was asked for, so one that already has entries keeps
    // them; clone() gives an empty one. A row without a valid local place is dropped.
    const auto& list = reply.para<std::shared_ptr<UpdateListVO>>();
    for (const Reply row : reply.rows())
        if (UpdateListItemVO entry = entryOf(row); UpdateGlobal::getLocalFile(entry))
            list->list.push_back(std::make_shared<UpdateListItemVO>(std::move(entry)));
    sendNotification(CoreConst::UPDATE_READY, list);
}

void CommitUpdateCommand::execute(const std::shared_ptr<UpdateListVO>& list) {
    if (!list || facade().retrieveProxy<IConfigProxy>()->getValue(UpdateGlobal::CONFIG_KEY) != UpdateGlobal::COMMIT)
        return sendNotification(CoreConst::COMMIT_UPDATE_COMPLETE);

    // Identifier, version and name, so two entries give, for example,
    // "17,3,module/A.swf;18,1,b.db;".
    QString installed;
    for (const auto& entry : list->list)
        installed += entry->wbid + u',' + entry->version + u',' + entry->wfname + u';';
    sendRequest(Intent::Change, {CoreConst::COMMIT_UPDATE_COMPLETE.name},
                {CmdStr::SIGN_DOWN_HOST_FILE, operatorId(), installed});
}

void RemoveUpdateFileCommand::execute() {
    // The update record lies in this folder and goes with it, as do unfinished downloads.
    removePath(joinPath(Global::requestFilePath(), UpdateGlobal::TEMP_FOLDER));
    facade().retrieveProxy<IConfigProxy>()->updateValue(UpdateGlobal::CONFIG_KEY, UpdateGlobal::LATEST);
}

void UpdateLibCommand::execute(const Reply& reply) {
    if (reply.isEnd())
        buffer_.clear();
    else
        buffer_ += reply.bytes(2);
}

} // namespace tendrel
