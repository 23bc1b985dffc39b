#pragma once

#include "platform/messaging/Notifier.h"
#include "shared/names/ShareConst.h"
#include "shared/state/Global.h"

namespace tendrel {

/// Stores the device's address, which this app leaves empty.
class GetMacAddressCommand final : public Command {
public:
    void execute() { Global::setSharedProperty(ShareConst::ADDRESS, QString("")); }
};

} // namespace tendrel
