#pragma once

#include "platform/messaging/Mediator.h"

namespace tendrel {

/// Starts the push service, which outlives it in `MyTools::JPush`, and gives it the parent's alias.
class JPushMediator final : public Mediator {
public:
    static constexpr auto NAME = "JPushMediator";
    JPushMediator();

private:
    void onRegister() override;
};

} // namespace tendrel
