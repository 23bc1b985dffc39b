#include "components/extensions/ShareExtension.h"

#include "platform/io/Numbers.h"

namespace tendrel {

ShareExtension::ShareExtension() : FrontEnd(EXTENSION) {
    if (!hasContext())
        throw Error("This device has no sharing extension");
}

void ShareExtension::configure(const std::map<ShareTarget, QVariantMap>& settings) const {
    QVariantMap byNumber;
    for (const auto& [target, values] : settings)
        byNumber.insert(QString::number(int(target)), values);
    call("configure", {byNumber});
}

void ShareExtension::onStatus(const QString& code, const QString& level) {
    const int target = toInt(level.section(';', 0, 0));
    const int action = toInt(level.section(';', 1, 1));
    const QString detail = level.section(';', 2);
    if (code == "SHARE_SUCCESS")
        succeeded.emit(target, action, detail);
    else if (code == "SHARE_ERROR")
        failed.emit(target, action, detail);
    else if (code == "SHARE_CANCEL")
        cancelled.emit(target, action);
}

} // namespace tendrel
