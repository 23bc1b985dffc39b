#pragma once

#include "framework/switching/SwitchScreenProxy.h"

namespace tendrel {

/// The back step: both layers return to the screens that they showed before the last switch.
class PopScreenCommand final : public Command {
public:
    void execute();
};

/// Writes an entry into the GPU layer's history without showing it.
class AddGpuScreenDataCommand final : public Command {
public:
    void execute(const ScreenEntry& entry) { switchScreenProxy().gpuStack().push(entry); }
};

/// Writes an entry into the classic layer's history without showing it.
class AddCpuScreenDataCommand final : public Command {
public:
    void execute(const ScreenEntry& entry) { switchScreenProxy().cpuStack().push(entry); }
};

} // namespace tendrel
