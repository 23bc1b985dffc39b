#include "app/state/MyTools.h"

#include "platform/io/Dates.h"
#include "platform/runtime/Runtime.h"
#include "shared/state/Global.h"

#include <QStringList>

#include <algorithm>

namespace tendrel {

QString MyTools::SU_KEY() {
    return runtime().deployment().superUserNumber;
}

QUrl MyTools::getSoundPath(const QString& fileName) {
    return QUrl::fromLocalFile(Global::document().filePath(Global::localPath + "tendrel/sounds/" + fileName));
}

QString MyTools::getAppFileVersion() {
    return Runtime::version();
}

int MyTools::getLastDay(int year, int month) {
    return QDate(year, month, 1).daysInMonth();
}

QString MyTools::getItemShowTime(const QString& time) {
    const auto date = parseDateTime(time);
    if (!date)
        return {};

    // The server's clock may be ahead of the phone's.
    const auto age = std::max(0ms, std::chrono::milliseconds(date->msecsTo(runtime().now())));
    if (age < 1h)
        return QString::number(age / 1min) + "分钟前";
    if (age < ONE_DAY_TIME)
        return QString::number(age / 1h) + "小时前";
    if (age < 2 * ONE_DAY_TIME)
        return "昨天 " + formatDate(*date, "HH:mm");
    if (age < 3 * ONE_DAY_TIME)
        return "前天 " + formatDate(*date, "HH:mm");
    return formatDate(*date, "yyyy-MM-dd HH:mm:ss");
}

QString MyTools::getWeekDay(int index) {
    static const QStringList NAMES{"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
    return NAMES.value(index);
}

} // namespace tendrel
