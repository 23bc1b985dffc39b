#pragma once

#include "framework/link/Request.h"
#include "platform/messaging/Notifier.h"
#include "shared/names/CmdStr.h"
#include "shared/names/WorldConst.h"

namespace tendrel {

/// Asks for the hours in which the student who is logged in may use the app.
class CheckTimeLimitCommand final : public Command {
public:
    void execute() {
        sendRequest(Intent::Ask, WorldConst::CHECK_TIME_LIMIT_COMPLETE, {CmdStr::GET_TIME_LIMIT, operatorId()});
    }
};

} // namespace tendrel
