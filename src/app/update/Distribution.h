#pragma once

#include <QUrl>

/// The service that hands out new versions of the app.
namespace tendrel::Distribution {

/// Whether the server's newest build is beyond the last part of `localVersion`, and the service can be asked for it.
bool isUpdateDue(const QString& localVersion, const QString& newestBuild);

QUrl packageUrl();
/// Where a person can fetch the package with a browser.
QUrl downloadPage();
/// Makes iOS fetch and install the app.
QUrl iosInstallLink();

} // namespace tendrel::Distribution
