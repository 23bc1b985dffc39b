#pragma once

#include "platform/runtime/Signal.h"

namespace tendrel {

/// Decides when the screens take no touches. Each of its sources is a flag, not a counter. However long a source holds
/// it, the lock lets go after Patience::INPUT_LOCK, until a source takes it anew.
class InputLock final : public virtual Owner {
public:
    enum class Source { Assets, Data };

    void set(Source source, bool held);
    /// A pop-up screen decides the lock by itself, whatever the sources say.
    void showPopUp(bool modal);
    void releasePopUp();

    bool isOn() const { return on_; }
    bool isHeld() const { return assets_ || data_; }

    /// Raised with false at once, and with true one rendered frame after the lock has gone off.
    Signal<bool> touchableChanged;

private:
    void apply(bool on);

    bool assets_ = false;
    bool data_ = false;
    bool popUp_ = false;
    bool on_ = false;
    Subscription release_;
    Subscription bound_;
};

} // namespace tendrel
