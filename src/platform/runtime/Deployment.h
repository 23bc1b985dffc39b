#pragma once

#include <QString>

namespace tendrel {

/// The hosts, passwords and keys of one deployment; none is compiled in. A service whose setting is empty is off.
struct Deployment {
    QString host;
    quint16 port = 8830;
    int networkId = 5;
    QString user = "default";
    QString password;
    quint32 clientSeed = 0;
    quint32 serverSeed = 0;

    QString superUserNumber;

    QString errorReportHost;
    QString verificationHost;
    QString staticFileUrl;
    QString distributionUrl;
    QString installPassword;

    QString passwordKey;
    QString supportHandle;
    QString operatorName;

    QString wechatId;
    QString wechatSecret;
    QString qzoneId;
    QString qzoneKey;
    QString sdkKey;

    /// Throws an `Error` that names the file, and the key when one is missing or malformed.
    static Deployment read(const QString& path);
};

} // namespace tendrel
