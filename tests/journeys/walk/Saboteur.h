#pragma once

#include "journeys/walk/Dice.h"
#include "platform/runtime/Scheduler.h"
#include "server/StandInServer.h"

#include <set>

namespace tendrel::walk {

/// Makes the stand-in delay, split, drop and refuse its answers and logins, fill them with absurd fields, offer updates
/// whose package trickles, overstate the size of recordings, and trickle every download. Where it can, it stays just
/// inside the app's bounds: a package just above the least rate, an answer that comes just before its deadline, a
/// chain of downloads that each fail only at their bound.
class Saboteur final : public virtual Owner {
public:
    /// It spoils about `percent` of the answers, and tells `note` of each request and what becomes of it.
    Saboteur(StandInServer& server, Dice dice, int percent, std::function<void(const QString&)> note);
    ~Saboteur() override;

    /// Closes the connections and refuses new ones for that long.
    void cutOff(Duration time);
    /// From now on the server is there, and answers at once and truly, but for the command broken for good and the
    /// recordings whose size it overstates.
    void relent();
    /// The command that the app asks for as its `nth` will fail in one way on every send, from then on.
    void breakForGood(int nth);
    /// Empty until then.
    const QString& broken() const { return broken_; }

private:
    void watch(const QString& command);
    void breakIfDue(const QString& command);
    void receive(const standin::Request& request);
    void refuseLoginsNow(const standin::Request& login);
    void delay(const QString& command);
    static bool isVersionCheck(const standin::Request& request);
    static bool isDownload(const standin::Request& request);
    standin::Answer failLate(standin::Answer answer);
    standin::Answer offerUpdate();
    /// Now and then the server says that the recording is far larger than it is, and then serves it without end.
    void overstateIfChosen(const QString& recording);
    bool isOverstated(const standin::Request& request) const;
    standin::Answer spoil(standin::Answer answer);
    void bendFields(standin::Answer& answer);
    void bendRows(standin::Answer& answer);

    StandInServer& server_;
    Dice dice_;
    int percent_;
    std::function<void(const QString&)> note_;
    std::set<QString> watched_;
    std::set<QString> overstated_;
    int commandsUntilBroken_ = 0;
    bool hasLateDownloads_ = false;
    QString broken_;
    Subscription outage_;
    Subscription trickle_;
};

} // namespace tendrel::walk
