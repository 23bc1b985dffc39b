/*
 * Runs the HTTP loader on notifications and sends a file that it misses back to the server link,
 * by way of ERR_404 and fallBack().
 */
#include "framework/transfer/StaticFileMediator.h"

#include "platform/messaging/Facade.h"
#include "platform/runtime/Runtime.h"
#include "shared/names/CoreConst.h"

namespace tendrel {

StaticFileMediator::StaticFileMediator() : Mediator(NAME) {
    on(LOAD_FILE, [this](const StaticFileVO& file) { loader_.loadServerFile(file); });
    on(CoreConst::CANCEL_DOWNLOAD, &StaticFileMediator::cancel);
    on(ERR_404, &StaticFileMediator::fallBack);
    loader_.missed.connect(*this, [this](const StaticFileVO& file) { sendNotification(ERR_404, file); });
}

bool StaticFileMediator::isConfigured() {
    return !runtime().deployment().staticFileUrl.isEmpty();
}

void StaticFileMediator::cancel() {
    // DOWNLOAD_STOPED is sent only when an HTTP load was really closed.
    if (!loader_.isLoading())
        return;
    loader_.close();
    sendNotification(CoreConst::DOWNLOAD_STOPED);
}

void StaticFileMediator::fallBack(const StaticFileVO& file) {
    // The loader has switched the loading state off while failing, so it is switched on again for
    // the second route.
    Facade::core().sendNotification(CoreConst::LOADING, true);
    sendNotification(CoreConst::REQUEST_FILE_DATA, file.data, MISSED);
}

} // namespace tendrel
