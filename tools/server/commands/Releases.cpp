#include "server/commands/Releases.h"

#include "server/StandInServer.h"
#include "server/commands/Parameters.h"

namespace tendrel::standin {
namespace {

constexpr auto PAGE_PATH = "/tendrelapk";
constexpr auto PUBLIC_PACKAGE_PATH = "/tendrelapk/Tendrel.apk";

constexpr qsizetype TRICKLE_START = 1'024;

WebResponse package(StandInServer& server) {
    const auto& releases = server.state<Releases>();
    WebResponse response{.body = releases.package, .contentType = "application/vnd.android.package-archive"};
    if (releases.trickles) {
        response.cutAfter = TRICKLE_START;
        response.trickles = true;
        response.trickleSize = releases.trickleSize;
    }
    return response;
}

bool mayInstall(StandInServer& server, const WebRequest& request) {
    auto& parameters = server.state<Parameters>().values;
    return request.queryValue("_api_key") == parameters["APP_API_KEY"] &&
           request.queryValue("aId") == parameters["TENDREL_AND_ID"] &&
           request.queryValue("password") == server.deployment().installPassword;
}

} // namespace

void addReleases(StandInServer& server) {
    server.http().route(Releases::INSTALL_PATH, [&](const WebRequest& request) {
        return mayInstall(server, request) ? package(server) : WebResponse::page("<h1>403 Forbidden</h1>", 403);
    });
    server.http().route(PAGE_PATH, [](const WebRequest&) {
        return WebResponse::page(
            QString("<h1>Tendrel</h1><p><a href='%1'>下载安装包</a></p>").arg(PUBLIC_PACKAGE_PATH));
    });
    server.http().route(PUBLIC_PACKAGE_PATH, [&](const WebRequest&) { return package(server); });
}

} // namespace tendrel::standin
