#pragma once

#include "journeys/walk/Saboteur.h"
#include "platform/controls/TextInput.h"
#include "support/Parent.h"

namespace tendrel::walk {

/// Someone who uses the app at random, against a server that misbehaves. All of it follows from the seed.
class Walker final : public virtual Owner {
public:
    enum class Server {
        Erratic,   ///< It spoils answers at random.
        OneBroken, ///< It also breaks one command, chosen by the seed, in one way for good.
    };

    /// Launches the app.
    explicit Walker(quint32 seed, Server server = Server::Erratic);

    /// Does one thing and lets some time pass. It prints the step first, so that a crash leaves it behind.
    void step();
    /// Ends the server's faults, and the walker's absence.
    void calmDown();

    Parent& parent() { return parent_; }
    /// The command that never succeeds, once it has been asked for.
    const QString& brokenCommand() const { return saboteur_.broken(); }

private:
    void tapSomething();
    void tapAnywhere();
    void drag();
    void type();
    void goBack();
    void logIn();
    void logOut();
    void openUnlinkedScreen();
    void leaveOrReturn();
    void loseNetwork();
    void wait();
    void awaitUpdatePackage();

    void takeAction();
    void tapAt(QPointF place, const QString& what);
    void fill(TextInput& field);
    void note(const QString& text) const;

    Dice dice_;
    Parent parent_;
    Saboteur saboteur_;
    std::map<QString, int> taps_;
    int steps_ = 0;
};

} // namespace tendrel::walk
