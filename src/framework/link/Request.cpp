#include "framework/link/Request.h"

#include "framework/link/PackData.h"
#include "platform/messaging/Facade.h"
#include "platform/runtime/Runtime.h"
#include "shared/names/CoreConst.h"
#include "shared/util/Trace.h"

namespace tendrel {
namespace {

/// A request of its own: what a copy of another had gathered is not its answer.
SendCommandVO prepare(Intent intent, Topic<DataResultVO> replyTo, SendCommandVO options) {
    options.intent = intent;
    options.receiveNotification = replyTo;
    options.progress = std::make_shared<AnswerProgress>();
    return options;
}

/// A request that is out. The same one again from the same sender, as a second tap sends it, goes out no second time
/// before the answer has come, which answers both.
struct RequestOut {
    Lifetime sender;
    std::string_view replyTo;
    Fields fields;
    std::weak_ptr<const AnswerProgress> progress;
};

/// Whether the sender has the same request out; if not, it is noted as out from now on.
bool isAlreadyOut(const SendCommandVO& request) {
    static std::vector<RequestOut> out;
    std::erase_if(out, [](const RequestOut& each) {
        const auto progress = each.progress.lock();
        return !progress || progress->hasEnded || !each.sender.isAlive();
    });
    if (!request.sender)
        return false;
    const bool isOut = std::ranges::any_of(out, [&](const RequestOut& each) {
        return each.sender == *request.sender && each.replyTo == request.receiveNotification.name &&
               each.fields == request.sendParameters;
    });
    if (!isOut)
        out.push_back({*request.sender, request.receiveNotification.name, request.sendParameters, request.progress});
    return isOut;
}

/// A text that the wire cannot carry would reach the server with "?" in its place, and the requester would take what
/// the server stored for what it sent; a control character would be stored unseen, and a 0 would end its field. The
/// fields leave such characters out as they come; this is the last guard.
bool isSendable(Facade& core, const SendCommandVO& request) {
    if (canEncodeFields(request.sendParameters, request.sendEncode) && !hasHiddenControls(request.sendParameters))
        return true;
    trace("不能发送的字符", request.command());
    deliverFailure(core, request);
    return false;
}

} // namespace

void sendRequest(const Owner& sender, Intent intent, Topic<DataResultVO> replyTo, Fields fields,
                 SendCommandVO options) {
    options.sender = sender.lifetime();
    sendRequest(intent, replyTo, std::move(fields), std::move(options));
}

void sendRequest(Intent intent, Topic<DataResultVO> replyTo, Fields fields, SendCommandVO options) {
    options.sendParameters = fields;
    auto request = prepare(intent, replyTo, std::move(options));
    if (!isSendable(Facade::core(), request) || isAlreadyOut(request))
        return;
    PackData::app.CmdIStr = std::move(fields);
    Facade::core().sendNotification(CoreConst::SEND_1N, std::move(request));
}

void sendBackgroundRequest(Intent intent, Topic<DataResultVO> replyTo, Fields fields, SendCommandVO options) {
    options.sendParameters = std::move(fields);
    auto request = prepare(intent, replyTo, std::move(options));
    auto& background = Facade::getInstance(CoreConst::BACKGROUND);
    if (isSendable(background, request))
        background.sendNotification(CoreConst::SEND_1N, std::move(request));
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
    deliverFailure(Facade::core(), request);
}

} // namespace tendrel
