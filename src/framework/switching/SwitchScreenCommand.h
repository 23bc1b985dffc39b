#pragma once

#include "framework/switching/SwitchScreenVO.h"

namespace tendrel {

/// Admits a request for whole-view screens, and starts their preparation. Its type is none, "pop" or "replace".
class SwitchScreenCommand final : public Command {
public:
    void execute(const ScreenBatch& request, const QString& type);

private:
    bool isAlreadyShown(const ScreenEntry& entry) const;
};

} // namespace tendrel
