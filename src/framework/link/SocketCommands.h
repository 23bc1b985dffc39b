#pragma once

#include "framework/link/SocketProxy.h"

namespace tendrel {

/// Connects and logs in.
struct SocketInitCommand final : Command {
    void execute(const LoginOptions& options) { SocketProxy::instance().login(options); }
};

/// Reconnects without waiting.
struct ReloginCommand final : Command {
    void execute() { SocketProxy::instance().reLogin(); }
};

/// The request sender: every request of both cores reaches the connection through it.
struct BGSendCommand : Command {
    void execute(const SendCommandVO& request) { SocketProxy::instance().send(request); }
};

/// Asks the server for no further rows of the running answer.
struct StopRecCommand final : Command {
    void execute() { SocketProxy::instance().stopPackRec(); }
};

/// A change of network needs nothing done: if it broke the connection, the time-outs will tell.
struct SwitchNetworkCommand final : Command {
    void execute() {}
};

} // namespace tendrel
