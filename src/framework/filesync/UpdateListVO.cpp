/*
 * Answers what kind of file an entry names, and thins a list down to the files whose size differs
 * from the listed one.
 */
#include "framework/filesync/UpdateListVO.h"

#include "framework/filesync/UpdateGlobal.h"
#include "platform/io/Files.h"
#include "shared/names/OSType.h"
#include "shared/state/Global.h"
#include "shared/util/MyUtils.h"

namespace tendrel {

QString UpdateListItemVO::type() const {
    return MyUtils::getFilePathSuffix(wfname).value_or(QString());
}

bool UpdateListItemVO::isAppPackage() const {
    return wfname == Global::appName;
}

bool UpdateListItemVO::isLeftToSystem() const {
    return isAppPackage() && Global::OS == OSType::ANDROID;
}

void MyUtils::MaterialCmp(UpdateListVO& files) {
    std::erase_if(files.list, [](const auto& entry) {
        const auto local = UpdateGlobal::getLocalFile(*entry);
        if (!local || entry->isLeftToSystem())
            return true;
        // The app's package is measured where it is installed, not in the local folder. An entry
        // without a listed size does not match a known one, and stays.
        return entry->size == fileSize(entry->isAppPackage() ? installedPath(entry->wfname) : *local);
    });
}

} // namespace tendrel
