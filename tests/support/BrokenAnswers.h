#pragma once

#include "platform/runtime/Scheduler.h"
#include "server/StandInServer.h"
#include "shared/records/Reply.h"

namespace tendrel {

/// An answer that goes wrong: the server refuses it, or falls silent on it and on its resend.
struct BrokenAnswer {
    Fault fault;
    int times;
    /// Until the app has ended the request.
    Duration lasts;
    /// The rows that go out sound first.
    int afterRows = 1;

    void plan(StandInServer& server, const QString& command) const { plan(server, command, afterRows); }
    void plan(StandInServer& server, const QString& command, int rows) const {
        for (int time = 0; time < times; ++time)
            server.failNext(command, fault, rows);
    }
    QString describe() const { return QString("fault %1 after %2 rows").arg(int(fault)).arg(afterRows); }
};

/// Has the command give what it would have answered in one package as a row, then an end without fields, so that a
/// fault after its first row finds the command carried out.
inline void answerAsARow(StandInServer& server, const QString& command) {
    server.on(command, [carryOut = server.handler(command)](const standin::Request& request) {
        standin::Answer answer = carryOut(request);
        if (!answer.isSingle)
            return answer;
        Fields row = answer.endPacket;
        row.removeFirst();
        return standin::Answer::rows({row});
    });
}

/// A silence costs a deadline, the re-login and the deadline of the resend.
inline constexpr Duration SILENCE_TWICE = 30s + 3s + 30s + 1s;

/// Answers that break off after their first rows.
inline constexpr BrokenAnswer AFTER_ROWS[] = {{Fault::ErrorStatus, 1, 1s}, {Fault::Silence, 2, SILENCE_TWICE}};
/// Those, and the refusals that come without rows.
inline constexpr BrokenAnswer SPOILED[] = {
    {Fault::ErrorStatus, 1, 1s, 0},
    {Fault::OneByteError, 1, 1s, 0},
    AFTER_ROWS[0],
    AFTER_ROWS[1],
};

} // namespace tendrel
