#pragma once

#include "platform/messaging/Topic.h"
#include "platform/runtime/Owner.h"
#include "platform/runtime/Scheduler.h"
#include "shared/records/DataResultVO.h"

#include <memory>
#include <optional>
#include <vector>

namespace tendrel {

/// Whether a request only asks the server, or changes something there. Every requester says which.
enum class Intent {
    Ask,    ///< Changes nothing: once its sender has gone it is not sent, and nothing of its answer is delivered.
    Change, ///< Goes out whatever becomes of its sender. Only the end of its answer says whether it was done.
};

/// How the packages of an answer reach the requester.
enum class Rows {
    AtTheEnd,   ///< As one package, the end, which carries the rows before it.
    AsTheyCome, ///< Each row as it arrives, then the end, without them.
};

/// What has come of one request's answer so far. The copies of a request share it.
struct AnswerProgress {
    std::vector<DataResultVO> rows; ///< Held for the end.
    bool hasEnded = false;          ///< Nothing more is delivered.
};

/// A request as its sender describes it: where the answer goes, how it is read, and when the request may go out.
struct SendCommandVO {
    static constexpr unsigned NORMAL = 1;  ///< Goes out at once, and is refused while another normal one runs.
    static constexpr unsigned SILENT = 2;  ///< Set by the silent queue on what it sends.
    static constexpr unsigned UNIQUE = 4;  ///< Dropped when a queued request has the same reply notification.
    static constexpr unsigned QUEUE = 8;   ///< Waits in the silent queue until nothing else is in flight.
    static constexpr unsigned SCREEN = 16; ///< When it completes, the other queued ones of its kind are dropped.
    static constexpr unsigned QUEUE_SCREEN = QUEUE | SCREEN;
    static constexpr auto AS_BYTES = "byte";

    Topic<DataResultVO> receiveNotification;
    std::any para;          ///< Comes back with every package.
    QString encode = CN_GB; ///< With any other value, all reply fields but the status stay raw bytes.
    QList<int> byteIdx;     ///< Reply fields that stay raw bytes whatever the encoding.
    unsigned type = NORMAL;
    Fields sendParameters;      ///< The command and its parameters, copied when the request is taken.
    bool doFilter = true;       ///< Drops a row whose field 0 was already delivered.
    QString sendEncode = CN_GB; ///< Of the last request field.
    /// Its answer was lost once: it goes out once more, and a second loss ends it.
    bool wasCutOff = false;

    /// Exempt from the SCREEN drop, and queued where the gateway would refuse it.
    bool essential = false;
    /// Set by the call that sends it; a request that the link makes for itself has none.
    std::optional<Intent> intent;
    Rows rows = Rows::AtTheEnd;
    /// Of an answer that comes at its end, the rows that are kept: as many as its list can show, such as the page that
    /// it asked for. The server may send more, and those are dropped as they come.
    std::optional<int> mostRows;
    std::shared_ptr<AnswerProgress> progress = std::make_shared<AnswerProgress>();
    /// Once this has ended the request still goes out, but nothing more is delivered.
    std::optional<Lifetime> sender;
    /// The requester for whom another sends it, as the silent queue does.
    std::optional<Lifetime> sentFor;
    /// By the runtime's clock, when the request ends as lost if it has not ended yet, wherever it waits: a person
    /// bears no longer, whatever the server does. Set when the request is made.
    std::optional<Duration> dueBy;

    QString command() const { return sendParameters.value(0).text(); }
    bool isAwaited() const { return !sender || sender->isAlive(); }
    /// Whether anyone still waits for it. A query that nobody waits for need not hold the link; a change does.
    bool isWanted() const { return intent != Intent::Ask || (isAwaited() && (!sentFor || sentFor->isAlive())); }
};

} // namespace tendrel
