#include "app/root/InputLock.h"

#include "platform/display/Stage.h"
#include "shared/state/Global.h"

namespace tendrel {

void InputLock::set(Source source, bool held) {
    (source == Source::Assets ? assets_ : data_) = held;
    if (held || !popUp_)
        apply(isHeld());
}

void InputLock::showPopUp(bool modal) {
    popUp_ = modal;
    apply(modal);
}

void InputLock::releasePopUp() {
    popUp_ = false;
    if (!Global::isLoading)
        apply(false);
}

void InputLock::apply(bool on) {
    if (std::exchange(on_, on) == on)
        return;
    release_.cancel();
    if (on)
        touchableChanged.emit(false);
    else
        release_ = stage().afterRender(*this, [this] { touchableChanged.emit(true); });
}

} // namespace tendrel
