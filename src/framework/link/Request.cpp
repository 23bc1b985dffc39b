#include "framework/link/Request.h"

#include "framework/link/Exchange.h"
#include "framework/link/PackData.h"
#include "framework/link/Packet.h"
#include "platform/messaging/Facade.h"
#include "platform/runtime/Runtime.h"
#include "shared/names/CoreConst.h"
#include "shared/names/TendrelCmdStr.h"
#include "shared/util/Trace.h"

#include <algorithm>
#include <ranges>

namespace tendrel {
namespace {

/// A request of its own: what a copy of another had gathered is not its answer.
SendCommandVO prepare(Intent intent, Topic<DataResultVO> replyTo, SendCommandVO options) {
    options.intent = intent;
    options.receiveNotification = replyTo;
    options.progress = std::make_shared<AnswerProgress>();
    // One that a queue sends for its requester keeps the time that was left to it.
    if (!options.dueBy)
        options.dueBy = runtime().elapsed() + Exchange::REQUEST_BOUND;
    return options;
}

/// A request that is out. The same one again from the same sender, as a second tap sends it, goes out no second time
/// before the answer has come, which answers both. It is merged only with the one that it follows directly: once the
/// sender has sent another meanwhile, it is a correction, and goes out again behind that one, so that an older change
/// can never overtake a newer one.
struct RequestOut {
    Lifetime sender;
    std::string_view replyTo;
    Fields fields;
    std::weak_ptr<const AnswerProgress> progress;
};

/// Whether the sender's latest request that has not ended is this same one; if not, this is noted as its latest.
bool isAlreadyOut(const SendCommandVO& request) {
    static std::vector<RequestOut> out;
    std::erase_if(out, [](const RequestOut& each) {
        const auto progress = each.progress.lock();
        return !progress || progress->hasEnded || !each.sender.isAlive();
    });
    if (!request.sender)
        return false;
    const auto latest = std::ranges::find(out | std::views::reverse, *request.sender, &RequestOut::sender);
    if (latest != out.rend() && latest->replyTo == request.receiveNotification.name &&
        latest->fields == request.sendParameters)
        return true;
    out.push_back({*request.sender, request.receiveNotification.name, request.sendParameters, request.progress});
    return false;
}

/// Texts that the server joins into one of its fields with a mark, so that a text that held the mark would read back
/// as two: a question that held it would come back as a question and a staff answer.
struct JoinedText {
    std::string_view command;
    const char* mark;
};
constexpr JoinedText JOINED_TEXTS[] = {{TendrelCmdStr::SEND_FAQ, TendrelCmdStr::FAQ_ANSWER_MARK}};

bool holdsJoiningMark(const SendCommandVO& request) {
    const QString command = request.command();
    return std::ranges::any_of(JOINED_TEXTS, [&](const JoinedText& joined) {
        return command == QLatin1StringView(joined.command) &&
               std::ranges::any_of(request.sendParameters | std::views::drop(1), [&](const Field& field) {
                   return !field.isBytes() && field.text().contains(QLatin1StringView(joined.mark));
               });
    });
}

/// A text that the wire cannot carry would reach the server with "?" in its place, and the requester would take what
/// the server stored for what it sent; a control character would be stored unseen, and a 0 would end its field. The
/// fields leave such characters out as they come; this is the last guard. A request that no packet can hold, such as
/// one that sends back a field the server made too long, ends here too: it is what the server sent, not a fault of the
/// app, and must not end it.
bool isSendable(Facade& core, const SendCommandVO& request) {
    const char* const fault = !canEncodeFields(request.sendParameters, request.sendEncode) ||
                                      hasHiddenControls(request.sendParameters) || holdsJoiningMark(request)
                                  ? "不能发送的字符"
                              : !fitsPacket(request.sendParameters, request.sendEncode) ? "数据过大，不能发送"
                                                                                        : nullptr;
    if (!fault)
        return true;
    trace(fault, request.command());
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
        if (!package.isEnd) {
            if (!request.mostRows || std::ssize(progress.rows) < *request.mostRows)
                progress.rows.push_back(std::move(package));
            return;
        }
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
