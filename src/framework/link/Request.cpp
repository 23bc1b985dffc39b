#include "framework/link/Request.h"

#include "framework/link/PackData.h"
#include "platform/messaging/Facade.h"
#include "platform/runtime/Runtime.h"
#include "shared/names/CoreConst.h"

namespace tendrel {

void sendRequest(const Owner& sender, Topic<DataResultVO> replyTo, Fields fields, SendCommandVO options) {
    options.sender = sender.lifetime();
    sendRequest(replyTo, std::move(fields), std::move(options));
}

void sendRequest(Topic<DataResultVO> replyTo, Fields fields, SendCommandVO options) {
    options.receiveNotification = replyTo;
    PackData::app.CmdIStr = std::move(fields);
    Facade::core().sendNotification(CoreConst::SEND_1N, std::move(options));
}

void sendBackgroundRequest(Topic<DataResultVO> replyTo, Fields fields, SendCommandVO options) {
    options.receiveNotification = replyTo;
    options.sendParameters = std::move(fields);
    Facade::getInstance(CoreConst::BACKGROUND).sendNotification(CoreConst::SEND_1N, std::move(options));
}

quint32 operatorId() {
    return PackData::app.head.dwOperID;
}

void deliverReply(Facade& core, const SendCommandVO& request, DataResultVO package) {
    if (!request.isAwaited())
        return;
    package.para = request.para;
    const Notification reply(request.receiveNotification, std::move(package));
    runtime().guard([&] { core.sendNotification(reply); });
}

void deliverFailure(Facade& core, const SendCommandVO& request) {
    deliverReply(core, request, {.isEnd = true, .isErr = true});
}

void reportDropped(const SendCommandVO& request) {
    if (request.onDropped && request.isAwaited())
        runtime().guard(request.onDropped);
}

} // namespace tendrel
