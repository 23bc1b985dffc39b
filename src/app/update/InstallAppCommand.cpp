#include "app/update/InstallAppCommand.h"

#include "components/extensions/OvuAllExtension.h"
#include "platform/messaging/Facade.h"
#include "platform/runtime/Runtime.h"
#include "shared/state/Global.h"

namespace tendrel {
namespace {

constexpr auto SUCCESS = "success";
constexpr auto FAILURE = "false";

QString startInstaller(const InstallAppCommandVO& request) {
    const auto extension = OvuAllExtension::getInstance();
    try {
        return extension->apkExecuteProviderExtension(request.path, request.provider);
    } catch (const Error&) {
        return extension->apkExecuteExtension(request.path);
    }
}

} // namespace

void InstallAppCommand::execute(const InstallAppCommandVO& request) {
    const bool isManual = request.type == InstallAppCommandVO::MANUAL;
    if (!isManual && request.type != InstallAppCommandVO::AUTOMATIC)
        return;
    awaitResult(request);
    if (!isManual || startInstaller(request) == FrontEnd::CALL_FAILED)
        sendNotification(request.completeNotice, FAILURE);
    if (isManual && request.needExit) {
        Global::isUserExit = true;
        runtime().exit();
    }
}

void InstallAppCommand::awaitResult(const InstallAppCommandVO& request) const {
    const auto extension = OvuAllExtension::getInstance();
    const QStringList expected{SUCCESS, extension->apkNameExtension(request.path)};
    extension->addCallBackHandle([&core = facade(), notice = request.completeNotice, expected](const QString& result) {
        core.sendNotification(notice, result.split(';').mid(0, expected.size()) == expected ? SUCCESS : FAILURE);
    });
}

} // namespace tendrel
