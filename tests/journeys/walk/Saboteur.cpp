#include "journeys/walk/Saboteur.h"

#include "framework/link/Exchange.h"
#include "framework/transfer/DownloadBounds.h"
#include "journeys/walk/Texts.h"
#include "platform/runtime/Runtime.h"
#include "server/commands/Logins.h"
#include "server/commands/Releases.h"
#include "shared/names/CmdStr.h"

namespace tendrel::walk {
namespace {

using standin::Answer;

constexpr struct {
    Fault fault;
    const char* name;
} FAULTS[] = {
    {Fault::ErrorStatus, "an error"},
    {Fault::OneByteError, "\"E\""},
    {Fault::OneByteError, "\"E\""},
    {Fault::Silence, "silence"},
    {Fault::Close, "a close"},
    {Fault::Garbage, "garbage"},
    {Fault::Oversized, "too much"},
    {Fault::Truncated, "half a packet"},
    {Fault::EndTwice, "its end twice"},
    {Fault::StrayBytes, "stray bytes after its end"},
    {Fault::PagesForever, "pages for ever"},
    {Fault::Trickles, "a trickle without end"},
    {Fault::SplitBytes, "splits"},
    {Fault::SplitBytes, "splits"},
};
/// Those that the link itself must outlive on every answer. The server's refusals are answers, which each screen takes
/// in its own way.
constexpr auto LASTING_FAULTS = std::span(FAULTS).subspan(3, 9);
static_assert(LASTING_FAULTS.front().fault == Fault::Silence && LASTING_FAULTS.back().fault == Fault::Trickles);

/// Within the app's wait between two rows, so that a trickle goes on until the app's bound ends it.
constexpr Duration TRICKLE_STEP = 10s;
static_assert(TRICKLE_STEP < Exchange::ROW_TIMEOUT);
/// The update's package comes just above the least rate, with room for one piece that arrives late in each window.
constexpr qsizetype PACKAGE_PIECE = DownloadBounds::LEAST_BYTES / (DownloadBounds::WINDOW / TRICKLE_STEP - 1) * 11 / 10;
/// A build beyond any app's, so that the app fetches its update, whose package then trickles.
constexpr auto NEWER_BUILD = "9999";
/// How the server turns down a login now and then; "M10" would end the app by design.
constexpr auto LOGIN_REFUSAL = "M05";

/// What the server says of a recording whose size it overstates; it serves every chunk of it, at a slow link's pace.
constexpr qint64 OVERSTATED_SIZE = qint64(50) << 30;
constexpr Duration OVERSTATED_PACE = 500ms;
/// The share of recordings whose size is overstated while the server misbehaves: a walk fetches only a few.
constexpr int OVERSTATED_SHARE = 40;

/// One ends just before the app would give up its answer, and the longest is beyond the app's patience.
constexpr std::array<Duration, 7> DELAYS{20ms, 200ms, 700ms, 1500ms, 4s, Exchange::ANSWER_TIMEOUT - 1s, 40s};
/// The share of walks in which every download trickles as slowly as its bounds allow, so that each of a chain of them
/// fails as late as it can.
constexpr int LATE_DOWNLOADS_SHARE = 50;

/// Only a packet's last field can be longer.
constexpr int LONGEST_INNER_FIELD = 255;

} // namespace

Saboteur::Saboteur(StandInServer& server, Dice dice, int percent, std::function<void(const QString&)> note)
    : server_(server), dice_(dice), percent_(percent), note_(std::move(note)) {
    server_.onRequest = [this](const standin::Request& request) { receive(request); };
    server_.state<standin::Releases>().trickles = true;
    server_.state<standin::Releases>().trickleSize = PACKAGE_PIECE;
    hasLateDownloads_ = percent_ > 0 && dice_.percent(LATE_DOWNLOADS_SHARE);
    trickle_ = runtime().setInterval(*this, TRICKLE_STEP, [this] {
        server_.trickle();
        server_.http().trickle();
    });
}

Saboteur::~Saboteur() {
    server_.onRequest = {};
}

void Saboteur::cutOff(Duration time) {
    server_.stop();
    outage_.cancel();
    outage_ = runtime().setTimeout(*this, time, [this] { server_.listen(); });
}

void Saboteur::relent() {
    percent_ = 0;
    hasLateDownloads_ = false;
    server_.state<standin::Logins>().stopRefusing();
    server_.listen();
    for (const QString& command : watched_)
        server_.release(command);
}

void Saboteur::breakForGood(int nth) {
    commandsUntilBroken_ = nth;
}

void Saboteur::breakIfDue(const QString& command) {
    // Without its login the app can do nothing at all.
    if (commandsUntilBroken_ == 0 || command == CmdStr::CHK_PASSWD || watched_.contains(command) ||
        --commandsUntilBroken_ > 0)
        return;
    const auto [fault, name] = dice_.pick(LASTING_FAULTS);
    const int afterRows = dice_.pick({0, 0, 1, 8});
    broken_ = command;
    server_.failAlways(command, fault, afterRows);
    note_(QString("meets a server that answers every %1 with %2 after %3 rows").arg(command, name).arg(afterRows));
}

void Saboteur::watch(const QString& command) {
    if (!watched_.insert(command).second)
        return;
    server_.on(command, [this, carryOut = server_.handler(command)](const standin::Request& request) {
        if (isVersionCheck(request) && dice_.percent(percent_))
            return offerUpdate();
        const Answer answer = carryOut(request);
        // A recording that is said to be far larger than it is comes truly, chunk by chunk, for as long as it is asked.
        if (isOverstated(request))
            return answer;
        if (hasLateDownloads_ && isDownload(request))
            return failLate(answer);
        return dice_.percent(percent_) ? spoil(answer) : answer;
    });
}

bool Saboteur::isDownload(const standin::Request& request) {
    static const QStringList DOWNLOADS{CmdStr::DOWN_HOST_FILE, CmdStr::DOWN_USER_FILE,
                                       CmdStr::DOWN_PER_DATA_FILE_FROM_HOST};
    return DOWNLOADS.contains(request.command());
}

Answer Saboteur::failLate(Answer answer) {
    // Each chunk comes at the trickle's pace, above the least rate, and the answer never ends.
    note_("gets its chunks as a trickle without end");
    answer.fault = Fault::Trickles;
    answer.faultAfterRows = 0;
    return answer;
}

bool Saboteur::isVersionCheck(const standin::Request& request) {
    return request.command() == CmdStr::GET_BOSS_PARAM && request.text(1) == "TENDRELVER";
}

Answer Saboteur::offerUpdate() {
    note_("is offered an update whose package trickles");
    return Answer::single({NEWER_BUILD});
}

void Saboteur::receive(const standin::Request& request) {
    note_("asks " + request.command());
    if (request.command() == CmdStr::CHK_PASSWD)
        refuseLoginsNow(request);
    breakIfDue(request.command());
    watch(request.command());
    if (request.command() == CmdStr::DOWN_USER_FILE)
        overstateIfChosen(request.text(1));
    if (dice_.percent(percent_))
        delay(request.command());
}

bool Saboteur::isOverstated(const standin::Request& request) const {
    return request.command() == CmdStr::DOWN_USER_FILE && overstated_.contains(request.text(1));
}

void Saboteur::overstateIfChosen(const QString& recording) {
    if (!overstated_.contains(recording) && percent_ > 0 && dice_.percent(OVERSTATED_SHARE)) {
        overstated_.insert(recording);
        server_.files().overstate(recording, OVERSTATED_SIZE);
        note_(QString("is told that %1 has %2 bytes").arg(recording).arg(OVERSTATED_SIZE));
    }
    if (!overstated_.contains(recording))
        return;
    server_.hold(CmdStr::DOWN_USER_FILE);
    runtime().setTimeout(*this, OVERSTATED_PACE, [this] { server_.release(CmdStr::DOWN_USER_FILE); });
}

void Saboteur::refuseLoginsNow(const standin::Request& login) {
    // A login that repeats one is what the link makes after a loss, and what must lead somewhere when it is refused.
    if (!standin::Logins::isRepeat(login.head) || !dice_.percent(percent_))
        return;
    const int times = dice_.pick({1, 2, 12});
    server_.state<standin::Logins>().refuse(LOGIN_REFUSAL, times);
    note_(QString("has its logins refused with %1 %2 times").arg(LOGIN_REFUSAL).arg(times));
}

void Saboteur::delay(const QString& command) {
    const Duration time = dice_.pick(DELAYS);
    note_(QString("is kept waiting for %1 ms").arg(time.count()));
    server_.hold(command);
    runtime().setTimeout(*this, time, [this, command] { server_.release(command); });
}

Answer Saboteur::spoil(Answer answer) {
    if (dice_.percent(60)) {
        if (dice_.percent(25))
            bendRows(answer);
        bendFields(answer);
        return answer;
    }
    // A change's answer is one package; as rows it meets the faults that cut an answer short after rows, too.
    if (answer.isSingle && dice_.percent(30))
        bendRows(answer);
    const auto [fault, name] = dice_.pick(FAULTS);
    answer.fault = fault;
    answer.faultAfterRows = dice_.pick({0, 0, 1, 8, 1000});
    note_(QString("gets %1 after %2 rows").arg(name).arg(answer.faultAfterRows));
    return answer;
}

void Saboteur::bendFields(Answer& answer) {
    const int share = dice_.pick({10, 40, 100});
    // One value throughout is what makes sums overflow and ranges empty.
    const auto same = dice_.percent(40) ? std::optional(absurdText(dice_)) : std::nullopt;
    note_(QString("gets %1% of its fields as %2").arg(share).arg(same ? '"' + same->left(30) + '"' : "nonsense"));

    const auto bend = [&](Fields& packet) {
        for (Field& field : std::span(packet.data(), packet.size()).subspan(dice_.percent(3) ? 0 : 1))
            if (dice_.percent(share))
                field = same ? *same : absurdText(dice_);
        if (dice_.percent(5))
            packet.resize(dice_.between(1, int(packet.size()) + 2));
        for (Field& field : std::span(packet.data(), packet.size() - 1))
            if (field.bytes().size() > LONGEST_INNER_FIELD)
                field = field.bytes().first(LONGEST_INNER_FIELD);
    };
    std::ranges::for_each(answer.rowPackets, bend);
    bend(answer.endPacket);
}

void Saboteur::bendRows(Answer& answer) {
    std::vector<Fields> rows(dice_.pick({0, 1, 3, 70}));
    for (Fields& row : rows)
        row = (answer.rowPackets.empty() ? answer.endPacket : dice_.pick(answer.rowPackets)).mid(1);
    note_(QString("gets %1 rows").arg(rows.size()));
    answer = Answer::rows(std::move(rows), answer.endPacket.mid(1));
}

} // namespace tendrel::walk
