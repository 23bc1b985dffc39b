#pragma once

#include "framework/link/PackData.h"
#include "framework/link/ReplyReader.h"
#include "platform/messaging/Notifier.h"
#include "platform/runtime/Runtime.h"
#include "shared/records/SendCommandVO.h"
#include "shared/util/LeastRate.h"
#include "shared/util/Patience.h"

namespace tendrel {

/// The request that is on the wire: reads its answer, delivers the packages and minds the time-outs.
class Exchange final : public virtual Owner {
public:
    static constexpr Duration ANSWER_TIMEOUT = 30s;
    static constexpr Duration ROW_TIMEOUT = 20s;
    static constexpr Duration DATA_TIMEOUT = 15s;

    /// Every request ends within this of being made, as lost if it must, wherever it waits: in a queue, on the
    /// wire, for the login again after a loss or for its resend. It is all that a person in front of its screen
    /// will bear, whatever the server does.
    static constexpr Duration REQUEST_BOUND = Patience::SCREEN;

    /// However a server pages or trickles, one answer ends by these, as lost and without the resend, which would
    /// only run as long again.
    struct Bound {
        int rows;
        qint64 bytes; ///< As they travel, headers included.
        Duration time;
    };
    /// A text answer is held until its end, by the link and then by its list: its bytes are bounded as tightly as its
    /// rows, at 20,000 rows of 200 bytes. In time it has what its request has.
    static constexpr Bound TEXT_BOUND{20'000, 4 << 20, REQUEST_BOUND};
    /// An answer read as bytes is a download's chunk request, of three chunks of 16 KB as a rule, which are written
    /// to the file as they come: rows and bytes bound no memory there. Its time is what a person bears for such a
    /// piece, 1.6 kB/s, far below the slowest network still in use; a download resumes from its file, so a chunk
    /// answer that brings nothing in that time is not sent again. It must also keep to a least rate, counted in bytes
    /// as they arrive.
    static constexpr Bound BYTES_BOUND{100'000, 100'000 * (PackHead::LEN + NetBottomHandler::MSG_LEN_MAX),
                                       Patience::SCREEN / 2};

    /// Packages go to the core of `connection`.
    Exchange(const Notifier& connection, const PackData& packData) : connection_(connection), packData_(packData) {}

    Signal<> corrupted;
    Signal<> timedOut;
    /// The answer has gone past its bound.
    Signal<> overran;
    /// An answer read as bytes has ended, other than in an error.
    Signal<> bytesAnswered;

    /// The request is about to be written. Nothing that came before it belongs to its answer.
    void begin(SendCommandVO request);
    /// The request for the next batch is about to be written.
    void expectAnswer();
    /// Bytes that come while no answer runs answer nothing, and are dropped.
    void receive(const QByteArray& bytes);
    /// The connection has gone, and with it whatever had arrived in part.
    void abort();
    /// Hands over the request, unless its answer has ended.
    std::optional<SendCommandVO> takeUnfinished();
    bool isUnfinished() const { return isUnfinished_; }
    const SendCommandVO& request() const { return request_; }

    /// No further batch is asked for.
    void stop() { isStoping_ = true; }
    /// The next batch is not asked for.
    void cancelAtBatchEnd() { isCanceling_ = true; }
    /// Nothing more is delivered until the next request.
    void mute() { isMuted_ = true; }

    /// Stays true after a one-byte "E": the server takes no further request on that connection.
    bool isSending() const { return isSending_; }
    QString command() const { return request_.command(); }
    const DataResultVO& lastPackage() const { return lastPackage_; }

private:
    void handle(ReplyReader::Package package);
    void deliver(const DataResultVO& package);
    void setDeadline(Duration wait);
    void armDeadline(Duration wait);
    void expire();

    const Notifier& connection_;
    const PackData& packData_;
    ReplyReader reader_;
    SendCommandVO request_;
    DataResultVO lastPackage_;
    Subscription deadline_;
    Duration deadlineDue_{};
    Subscription bound_;
    int rowsLeft_ = 0;
    qint64 bytesLeft_ = 0;
    /// For an answer read as bytes.
    std::optional<LeastRate> rate_;
    bool isUnfinished_ = false;
    bool isSending_ = false;
    bool isStoping_ = false;
    bool isCanceling_ = false;
    bool isMuted_ = false;
};

} // namespace tendrel
