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

    /// The file that these came from.
    QString file;

    /// Where a person finds those of the keys: "[server] host and port in FILE".
    QString whereToFind(const QString& keys) const { return file.isEmpty() ? keys : keys + " in " + file; }

    /// Throws an `Error` that names the file, and every key that is missing, empty or malformed.
    static Deployment read(const QString& path);
};

} // namespace tendrel
