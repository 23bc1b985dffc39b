/*
 * Works out where an entry's file is installed and where it waits before that, refusing names and
 * versions that would lead out of those folders.
 */
#include "framework/filesync/UpdateGlobal.h"

#include "framework/filesync/UpdateListVO.h"
#include "platform/io/Files.h"
#include "shared/state/Global.h"
#include "shared/stores/DataBaseProxy.h"

namespace tendrel::UpdateGlobal {

std::optional<QString> getLocalFile(const UpdateListItemVO& entry) {
    // The version becomes part of a file name.
    if (entry.version.contains(u'/') || entry.version.contains(u'\\') || entry.version.contains(QChar::Null))
        return std::nullopt;
    return resolveInside(joinPath(Global::requestFilePath(), Global::localPath), entry.wfname);
}

std::optional<QString> getTempFile(const UpdateListItemVO& entry) {
    if (!getLocalFile(entry))
        return std::nullopt;
    // Version 3 of "a.swf" waits as "a.swf.3.tmp", so the downloads of two versions do not mix.
    return resolveInside(joinPath(Global::requestFilePath(), TEMP_FOLDER + Global::localPath),
                         entry.wfname + u'.' + entry.version + ".tmp");
}

void closeDatabase() {
    if (DBTool::proxy)
        DBTool::proxy->close();
}

} // namespace tendrel::UpdateGlobal
