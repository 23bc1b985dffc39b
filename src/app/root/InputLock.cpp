#include "app/root/InputLock.h"

#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "shared/state/Global.h"
#include "shared/util/Patience.h"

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
    bound_.cancel();
    if (on) {
        // A screen that prepares over a failing link would otherwise keep the person out for as long as its requests.
        bound_ = runtime().setTimeout(*this, Patience::INPUT_LOCK, [this] { apply(false); });
        touchableChanged.emit(false);
    } else {
        release_ = stage().afterRender(*this, [this] { touchableChanged.emit(true); });
    }
}

} // namespace tendrel
