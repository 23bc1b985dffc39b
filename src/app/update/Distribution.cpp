#include "app/update/Distribution.h"

#include "platform/io/HttpClient.h"
#include "platform/io/Numbers.h"
#include "platform/runtime/Runtime.h"
#include "shared/names/TendrelConst.h"

namespace tendrel::Distribution {
namespace {

std::optional<double> buildNumber(const QString& text) {
    return text.isEmpty() ? 0 : parseNumber(text);
}

bool isBehind(const QString& localVersion, const QString& newestBuild) {
    const auto local = buildNumber(localVersion.section('.', -1));
    const auto newest = buildNumber(newestBuild);
    return localVersion.isEmpty() || (local && newest && *local < *newest);
}

bool isAvailable() {
    return !runtime().deployment().distributionUrl.isEmpty() && !TendrelConst::API_KEY.isEmpty() &&
           !TendrelConst::AND_APP_ID.isEmpty();
}

QUrl serviceUrl(const QString& path) {
    QUrl url(runtime().deployment().distributionUrl);
    url.setPath((url.path().endsWith('/') ? url.path().chopped(1) : url.path()) + path);
    return url;
}

} // namespace

bool isUpdateDue(const QString& localVersion, const QString& newestBuild) {
    return isBehind(localVersion, newestBuild) && isAvailable();
}

QUrl packageUrl() {
    QUrl url = serviceUrl("/apiv1/app/install");
    url.setQuery(encodeForm({{"_api_key", TendrelConst::API_KEY},
                             {"aId", TendrelConst::AND_APP_ID},
                             {"password", runtime().deployment().installPassword}}));
    return url;
}

QUrl downloadPage() {
    return serviceUrl("/tendrelapk");
}

QUrl iosInstallLink() {
    QUrl manifest = serviceUrl("/apiv1/app/plist");
    manifest.setScheme("https");
    const QString address =
        manifest.toString() + "?aId=" + TendrelConst::IOS_APP_ID + "&_api_key=" + TendrelConst::API_KEY;
    return {"itms-services://?" + encodeForm({{"action", "download-manifest"}, {"url", address}})};
}

} // namespace tendrel::Distribution
