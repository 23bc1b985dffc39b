#include "support/TestLink.h"

#include "app/startup/BackgroundFacade.h"
#include "framework/gateway/BackgroundWorkerMediator.h"
#include "framework/link/SilentRequestMediator.h"
#include "framework/login/ReplyErrorCommands.h"
#include "framework/settings/IPReaderProxy.h"
#include "platform/io/Files.h"
#include "shared/records/LoginVO.h"
#include "shared/records/ToastVO.h"
#include "shared/state/Global.h"
#include "shared/stores/DataBaseProxy.h"
#include "shared/util/MyUtils.h"

namespace tendrel {

TestLink::TestLink(StartupOptions options) : background(BackgroundFacade::getInstance()) {
    // startLogin reads its host, port, network and account from these settings.
    device.settings() = server.deployment();
    const auto& directories = device.directories();
    Global::setDocument(QDir(directories.application).filePath("assets/sdcard"));
    Global::setAppDocument(directories.storage);
    Global::setConfigDocument(directories.storage);
    Global::setRequestFilePath(directories.storage);

    core.registerMediator<BackgroundWorkerMediator>(background);
    core.sendNotification(CoreConst::SETUP_DATA_WORKER, options);
    core.registerCommand<ReceiveErrorCommand>(CoreConst::RECEIVE_ERROR);
    core.registerProxy<DataBaseProxy>();
    core.registerProxy<IPReaderProxy>();
    core.registerMediator<SilentRequestMediator>();
    core.listen(*this, CoreConst::TOAST, [this](const ToastVO& toast) { toasts.append(toast.msg); });
}

void TestLink::startLogin() {
    const auto& settings = device.settings();
    // Address and account are in place before SOCKET_INIT asks for the connection.
    core.sendNotification(CoreConst::CONFIG_IP_PORT, {settings.host, settings.port, settings.networkId});
    Global::setUser(settings.user);
    Global::setPassword(settings.password);
    core.sendNotification(CoreConst::SOCKET_INIT, {true, LoginVO::FROM_LOGIN_PAGE, "u"});
    device.settle();
}

void TestLink::signIn() {
    startLogin();
    EXPECT_TRUE(Global::hasLogin());
    server.forgetRequests();
}

void TestLink::package(const QString& name, const QString& text) {
    // Points the document folder away from the application's assets first, so that the file is
    // written below the temporary home and not among the real ones.
    Global::setDocument(QDir(device.directories().documents).filePath("package"));
    EXPECT_TRUE(writeFile(MyUtils::packagedPath(name), toGbk(text)));
}

QStringList& TestLink::answer(Topic<DataResultVO> replyTo) {
    // The listener's copy of the pointer keeps the list alive after this method returns, so the
    // reference stays usable as long as the listener does.
    const auto lines = std::make_shared<QStringList>();
    core.listen(*this, replyTo, [lines](const Reply& reply) {
        // A reply that is not itself a row closes with its outcome: a successful one carrying two
        // rows, with "a" and "b" in field 1, adds "a", "b", "end".
        for (const Reply row : reply.rows())
            lines->append(row.text(1));
        if (reply.isRow())
            lines->append(reply.text(1));
        else
            lines->append(reply.outcome() == Outcome::Succeeded ? "end"
                          : reply.outcome() == Outcome::Lost    ? "lost"
                                                                : "refused");
    });
    return *lines;
}

} // namespace tendrel
