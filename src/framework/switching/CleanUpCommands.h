#pragma once

#include "framework/switching/Layer.h"
#include "platform/messaging/Notifier.h"

namespace tendrel {

/// Removes the screens of the layers that its bits name, the last placed first.
class CleanScreenCommand final : public Command {
public:
    void execute(unsigned bits);

private:
    void clean(Layer layer, unsigned bits);
};

/// Removes the floating views that its entries name.
class HideScreenCommand final : public Command {
public:
    void execute(const ScreenBatch& entries);
};

/// Releases what was loaded for one view alone. The libraries of the global domain stay.
class RemoveGpuLibsCommand final : public Command {
public:
    void execute(const QString& viewId);
};

} // namespace tendrel
