#include "platform/runtime/Deployment.h"

#include "platform/runtime/Error.h"

#include <QFileInfo>
#include <QSettings>

#include <utility>

namespace tendrel {
namespace {

class SettingsReader {
public:
    explicit SettingsReader(const QString& path) : path_(path), settings_(path, QSettings::IniFormat) {}

    template <class Value>
    void required(const QString& key, Value& value) const {
        if (!QFileInfo(path_).isReadable())
            fail(key, "is missing, as the file cannot be read");
        if (!settings_.contains(key))
            fail(key, "is missing");
        if (text(key).isEmpty())
            fail(key, "is empty");
        optional(key, value);
    }

    void optional(const QString& key, QString& value) const {
        if (!text(key).isEmpty())
            value = text(key);
    }

    template <class Number>
    void optional(const QString& key, Number& value) const {
        if (text(key).isEmpty())
            return;
        bool isNumber = false;
        const qint64 number = text(key).toLongLong(&isNumber);
        if (!isNumber || !std::in_range<Number>(number))
            fail(key, "is not a valid number");
        value = static_cast<Number>(number);
    }

private:
    // QSettings takes a value with commas for a list.
    QString text(const QString& key) const { return settings_.value(key).toStringList().join(','); }

    [[noreturn]] void fail(const QString& key, const QString& problem) const {
        throw Error(
            QString("%1: the key \"%2\" of [%3] %4").arg(path_, key.section('/', 1), key.section('/', 0, 0), problem));
    }

    QString path_;
    QSettings settings_;
};

} // namespace

Deployment Deployment::read(const QString& path) {
    const SettingsReader file(path);
    Deployment values;
    file.required("server/host", values.host);
    file.optional("server/port", values.port);
    file.optional("server/networkId", values.networkId);
    file.optional("server/user", values.user);
    file.required("server/password", values.password);
    file.required("server/clientSeed", values.clientSeed);
    file.required("server/serverSeed", values.serverSeed);
    file.required("admin/superUserNumber", values.superUserNumber);
    file.optional("services/errorReportHost", values.errorReportHost);
    file.optional("services/verificationHost", values.verificationHost);
    file.optional("services/staticFileUrl", values.staticFileUrl);
    file.optional("services/distributionUrl", values.distributionUrl);
    file.optional("services/installPassword", values.installPassword);
    file.optional("app/passwordKey", values.passwordKey);
    file.optional("app/supportHandle", values.supportHandle);
    file.optional("app/operatorName", values.operatorName);
    file.optional("share/wechatId", values.wechatId);
    file.optional("share/wechatSecret", values.wechatSecret);
    file.optional("share/qzoneId", values.qzoneId);
    file.optional("share/qzoneKey", values.qzoneKey);
    file.optional("share/sdkKey", values.sdkKey);
    return values;
}

} // namespace tendrel
