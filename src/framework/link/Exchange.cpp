#include "framework/link/Exchange.h"

#include "framework/link/Request.h"
#include "shared/names/CmdStrPad.h"
#include "shared/names/CoreConst.h"
#include "shared/records/LinkNotices.h"

namespace tendrel {

void Exchange::begin(SendCommandVO request) {
    request_ = std::move(request);
    isUnfinished_ = true;
    isStoping_ = isMuted_ = false;
    const bool isText = isGbk(request_.encode);
    const auto [rows, bytes, time] = isText ? TEXT_BOUND : BYTES_BOUND;
    rowsLeft_ = rows;
    bytesLeft_ = bytes;
    rate_.reset();
    if (!isText)
        rate_.emplace().start();
    bound_.cancel();
    const Duration left = request_.dueBy ? *request_.dueBy - runtime().elapsed() : time;
    bound_ = runtime().setTimeout(*this, std::clamp(left, 0ms, time), [this] { overran.emit(); });
    expectAnswer();
}

void Exchange::expectAnswer() {
    reader_ = {};
    isSending_ = true;
    setDeadline(ANSWER_TIMEOUT);
}

void Exchange::receive(const QByteArray& bytes) {
    if (!isUnfinished_)
        return;
    if (rate_ && !rate_->count(bytes.size()))
        return overran.emit();
    reader_.append(bytes);
    bool hasCompletedOne = false;
    // A handler may begin the next exchange, which starts with a reader of its own.
    while (isUnfinished_) {
        auto event = reader_.next({packData_.mask(), request_.encode, request_.byteIdx});
        if (!event)
            break;
        auto* package = std::get_if<ReplyReader::Package>(&*event);
        if (!package) {
            corrupted.emit();
            return;
        }
        handle(std::move(*package));
        hasCompletedOne = true;
    }
    // A complete packet has set the deadline that follows it, whatever part of the next came with it.
    if (isUnfinished_ && !hasCompletedOne && reader_.isMidPacket())
        setDeadline(DATA_TIMEOUT);
}

void Exchange::abort() {
    reader_ = {};
    deadline_.cancel();
    bound_.cancel();
    isSending_ = false;
}

std::optional<SendCommandVO> Exchange::takeUnfinished() {
    return std::exchange(isUnfinished_, false) ? std::optional(request_) : std::nullopt;
}

void Exchange::handle(ReplyReader::Package package) {
    if ((bytesLeft_ -= package.size) < 0)
        return overran.emit();
    auto& data = package.data;
    if (data.isBreak)
        data.isBreak = !std::exchange(isCanceling_, false) && !isStoping_;

    // At a batch end the request for the next batch, written while this package is delivered, sets the wait. Nothing
    // asks for it during a login, and that answer must then run out like any that stops, not wait for ever.
    if (data.isEnd) {
        deadline_.cancel();
        bound_.cancel();
        isUnfinished_ = false;
        isSending_ = data.type == DataResultVO::ONE_BYTE_ERROR;
        if (!data.isErr && !isGbk(request_.encode))
            bytesAnswered.emit();
    } else if (--rowsLeft_ < 0) {
        return overran.emit();
    } else {
        setDeadline(ROW_TIMEOUT);
    }
    if (package.raisesError) {
        const Reply reply(data);
        runtime().guard([&] {
            connection_.sendNotification(CoreConst::RECEIVE_ERROR, {reply.text(1), reply.status()});
        });
    }
    deliver(data);
}

void Exchange::deliver(const DataResultVO& package) {
    lastPackage_ = package;
    if (!isMuted_)
        deliverReply(connection_.facade(), request_, package);
}

void Exchange::setDeadline(Duration wait) {
    const Duration due = runtime().elapsed() + wait;
    // A later deadline leaves the running timer alone, to look again when it fires: rows come far more often than
    // their deadline could pass.
    const bool isPostponed = deadline_.isActive() && due >= deadlineDue_;
    deadlineDue_ = due;
    if (!isPostponed)
        armDeadline(wait);
}

void Exchange::armDeadline(Duration wait) {
    deadline_.cancel();
    deadline_ = runtime().setTimeout(*this, wait, [this] {
        if (const Duration left = deadlineDue_ - runtime().elapsed(); left > 0ms)
            armDeadline(left);
        else
            expire();
    });
}

void Exchange::expire() {
    // The server holds this query open until it has news, so its silence is an answer.
    if (isUnfinished_ && !reader_.isMidPacket() && command() == CmdStr::QRY_REAL_TIME_INF_V2) {
        isUnfinished_ = isSending_ = false;
        bound_.cancel();
        deliver({.isEnd = true, .type = DataResultVO::TIMED_OUT, .result = {"!!!"}});
    } else {
        timedOut.emit();
    }
}

} // namespace tendrel
