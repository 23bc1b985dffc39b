#include "framework/link/Request.h"

#include "framework/link/PackData.h"
#include "platform/messaging/Facade.h"
#include "platform/runtime/Runtime.h"
#include "shared/names/CoreConst.h"

namespace tendrel {
namespace {

/// A request of its own: what a copy of another had gathered is not its answer.
SendCommandVO prepare(Intent intent, Topic<DataResultVO> replyTo, SendCommandVO options) {
    options.intent = intent;
    options.receiveNotification = replyTo;
    options.progress = std::make_shared<AnswerProgress>();
    return options;
}

SendCommandVO asBefore(SendCommandVO options) {
    options.rows = Rows::AsTheyCome;
    return options;
}

} // namespace

void sendRequest(const Owner& sender, Intent intent, Topic<DataResultVO> replyTo, Fields fields,
                 SendCommandVO options) {
    options.sender = sender.lifetime();
    sendRequest(intent, replyTo, std::move(fields), std::move(options));
}

void sendRequest(Intent intent, Topic<DataResultVO> replyTo, Fields fields, SendCommandVO options) {
    PackData::app.CmdIStr = std::move(fields);
    Facade::core().sendNotification(CoreConst::SEND_1N, prepare(intent, replyTo, std::move(options)));
}

void sendBackgroundRequest(Intent intent, Topic<DataResultVO> replyTo, Fields fields, SendCommandVO options) {
    options.sendParameters = std::move(fields);
    Facade::getInstance(CoreConst::BACKGROUND)
        .sendNotification(CoreConst::SEND_1N, prepare(intent, replyTo, std::move(options)));
}

void sendRequest(const Owner& sender, Topic<DataResultVO> replyTo, Fields fields, SendCommandVO options) {
    const auto intent = options.isQuery ? Intent::Ask : Intent::Change;
    sendRequest(sender, intent, replyTo, std::move(fields), asBefore(std::move(options)));
}

void sendRequest(Topic<DataResultVO> replyTo, Fields fields, SendCommandVO options) {
    const auto intent = options.isQuery ? Intent::Ask : Intent::Change;
    sendRequest(intent, replyTo, std::move(fields), asBefore(std::move(options)));
}

void sendBackgroundRequest(Topic<DataResultVO> replyTo, Fields fields, SendCommandVO options) {
    sendBackgroundRequest(Intent::Change, replyTo, std::move(fields), asBefore(std::move(options)));
}

quint32 operatorId() {
    return PackData::app.head.dwOperID;
}

void deliverReply(Facade& core, const SendCommandVO& request, DataResultVO package) {
    auto& progress = *request.progress;
    if (progress.hasEnded)
        return;
    progress.hasEnded = package.isEnd;
    if (!request.isAwaited()) {
        progress.rows.clear();
        return;
    }
    package.para = request.para;
    if (request.rows == Rows::AtTheEnd) {
        if (!package.isEnd)
            return progress.rows.push_back(std::move(package));
        package.rows = std::exchange(progress.rows, {});
    }
    const Notification reply(request.receiveNotification, std::move(package));
    runtime().guard([&] { core.sendNotification(reply); });
}

void deliverFailure(Facade& core, const SendCommandVO& request) {
    deliverReply(core, request, {.isEnd = true, .isErr = true});
}

void reportDropped(const SendCommandVO& request) {
    if (!request.onDropped)
        return deliverFailure(Facade::core(), request);
    if (!std::exchange(request.progress->hasEnded, true) && request.isAwaited())
        runtime().guard(request.onDropped);
}

} // namespace tendrel
