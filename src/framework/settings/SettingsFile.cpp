/*
 * Writes a settings file and, when that fails, sends a toast through the given notifier and
 * returns false, so callers need no message of their own.
 */
#include "framework/settings/SettingsFile.h"

#include "platform/io/Files.h"
#include "shared/names/CoreConst.h"
#include "shared/records/ToastVO.h"

namespace tendrel {

bool writeSettings(const Notifier& by, const QString& path, QByteArrayView content) {
    if (writeFile(path, content))
        return true;
    by.sendNotification(CoreConst::TOAST, ToastVO{.msg = SETTINGS_NOT_SAVED});
    return false;
}

} // namespace tendrel
