/*
 * Builds dated records and appends them, in GBK, to the error log in the settings' directory.
 */
#include "framework/lifecycle/ErrorLog.h"

#include "platform/io/Encoding.h"
#include "platform/io/Files.h"
#include "platform/runtime/Runtime.h"
#include "shared/state/Global.h"

#include <QLocale>

namespace tendrel {
namespace {

/// Such as "Wed Apr 2 19:30:00 GMT+0800 2025".
QString dateText(const QDateTime& moment) {
    // The offset is in seconds: 28800 becomes "+0800" and -12600 "-0330". The sign is set apart
    // because QTime holds no negative times.
    const int offset = moment.offsetFromUtc();
    const QString zone = (offset < 0 ? '-' : '+') + QTime(0, 0).addSecs(std::abs(offset)).toString("HHmm");
    // The zone stands within the quotes, so QLocale copies it instead of reading its letters as a
    // format.
    return QLocale::c().toString(moment, "ddd MMM d HH:mm:ss 'GMT" + zone + "' yyyy");
}

} // namespace

QString errorLogPath() {
    return joinPath(Global::configDocument(), Global::localPath + "err.log");
}

void appendToErrorLog(const QString& text) {
    const QString rule(17, '-');
    appendToFile(errorLogPath(), toGbk(rule + dateText(runtime().now()) + rule + "\r\n" + text + "\r\n"));
}

} // namespace tendrel
