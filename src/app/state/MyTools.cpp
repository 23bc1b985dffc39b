#include "app/state/MyTools.h"

#include "platform/display/DisplayObject.h"
#include "platform/io/Dates.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "platform/messaging/Facade.h"
#include "platform/runtime/Runtime.h"
#include "shared/names/CoreConst.h"
#include "shared/records/ToastVO.h"
#include "shared/state/Global.h"
#include "shared/util/DateTexts.h"
#include "shared/util/MyUtils.h"

#include <QStringList>

#include <algorithm>

namespace tendrel {

QString MyTools::SU_KEY() {
    return runtime().deployment().superUserNumber;
}

QUrl MyTools::getSoundPath(const QString& fileName) {
    return QUrl::fromLocalFile(MyUtils::packagedPath("tendrel/sounds/" + fileName));
}

QString MyTools::getAppFileVersion() {
    return Runtime::version();
}

int MyTools::getLastDay(int year, int month) {
    return MyUtils::getLastDay(year, month);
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

QImage MyTools::copyAsBitmapData(const DisplayObject* object) {
    if (!object)
        return {};
    QImage bitmap(object->localBounds().size().toSize(), QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(Qt::transparent);
    return bitmap;
}

std::optional<QString> MyTools::genTempChartFile(const QString& file, const Json& data) {
    const QString folder = CHART_FOLDER;
    const auto header = readFile(MyUtils::packagedPath(folder + "top1.html"));
    if (!header) {
        Facade::core().sendNotification(CoreConst::TOAST, {"找不到top1.html"});
        return std::nullopt;
    }

    // A "</script>" in the data would end the script, and what follows it would be markup.
    const auto script = "<script>var chartData = " + data.serialize().replace('<', "\\u003c") + ";</script>\n";
    const auto page = readFile(file);
    const auto path = joinPath(Global::appDocument(), Global::localPath + folder + "temp.html");
    if (!page || !writeFile(path, *header + script.toUtf8() + *page))
        return std::nullopt;
    return path;
}

} // namespace tendrel
