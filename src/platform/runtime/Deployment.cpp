#include "platform/runtime/Deployment.h"

#include "platform/runtime/Error.h"

#include <QFileInfo>
#include <QSettings>

#include <utility>

namespace tendrel {
namespace {

/// Reads the keys one by one and notes what is wrong with each, so that one run names everything to fill in.
class SettingsReader {
public:
    explicit SettingsReader(const QString& path) : path_(path), settings_(path, QSettings::IniFormat) {}

    /// Why the file as a whole cannot be read, if it cannot.
    QString unreadable() const {
        const QFileInfo file(path_);
        if (!file.exists())
            return "does not exist";
        if (file.isDir())
            return "is a folder, not a file";
        if (!file.isReadable())
            return "cannot be read";
        if (settings_.status() != QSettings::NoError)
            return "is not a settings file in the INI format";
        return {};
    }

    template <class Value>
    void required(const QString& key, Value& value) {
        if (!settings_.contains(key))
            note(key, "is missing");
        else if (text(key).isEmpty())
            note(key, "is empty");
        else
            optional(key, value);
    }

    void optional(const QString& key, QString& value) {
        if (!text(key).isEmpty())
            value = text(key);
    }

    template <class Number>
    void optional(const QString& key, Number& value) {
        if (text(key).isEmpty())
            return;
        bool isNumber = false;
        const qint64 number = text(key).toLongLong(&isNumber);
        // The value itself is not shown: a seed is as secret as a password.
        if (!isNumber || !std::in_range<Number>(number))
            return note(key, "is not a valid number");
        value = static_cast<Number>(number);
    }

    const QStringList& problems() const { return problems_; }

private:
    // QSettings takes a value with commas for a list.
    QString text(const QString& key) const { return settings_.value(key).toStringList().join(','); }

    void note(const QString& key, const QString& problem) {
        problems_ << QString("\"%1\" of [%2] %3").arg(key.section('/', 1), key.section('/', 0, 0), problem);
    }

    QString path_;
    QSettings settings_;
    QStringList problems_;
};

const QString MAKE_ONE = "fill in a copy of the packaged deployment.ini and name it in TENDREL_DEPLOYMENT";

} // namespace

Deployment Deployment::read(const QString& path) {
    SettingsReader file(path);
    if (const QString reason = file.unreadable(); !reason.isEmpty())
        throw Error(QString("The deployment settings file %1 %2: %3.").arg(path, reason, MAKE_ONE));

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

    if (!file.problems().isEmpty())
        throw Error(QString("The deployment settings file %1 is not complete:\n  %2\nFill in these keys there, or %3.")
                        .arg(path, file.problems().join("\n  "), MAKE_ONE));
    values.file = path;
    return values;
}

} // namespace tendrel
