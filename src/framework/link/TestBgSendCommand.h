#pragma once

#include "framework/link/SocketCommands.h"

namespace tendrel {

/// A request sender for working without a server: it answers from the packaged "testData.txt" where that has an answer.
struct TestBgSendCommand final : BGSendCommand {
    void execute(const SendCommandVO& request);
};

} // namespace tendrel
