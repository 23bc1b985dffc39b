#include "shared/util/LeastRate.h"

#include "platform/runtime/Runtime.h"

namespace tendrel {

void LeastRate::start() {
    windowStart_ = runtime().elapsed();
    bytesInWindow_ = 0;
    isBehind_ = false;
}

bool LeastRate::count(qint64 bytes) {
    if (!isKept())
        return false;
    bytesInWindow_ += bytes;
    return true;
}

bool LeastRate::isKept() {
    const Duration now = runtime().elapsed();
    // A window in which nothing was counted ends here too, so each is judged on its own bytes.
    while (!isBehind_ && now - windowStart_ >= WINDOW) {
        isBehind_ = bytesInWindow_ < LEAST_BYTES;
        windowStart_ += WINDOW;
        bytesInWindow_ = 0;
    }
    return !isBehind_;
}

} // namespace tendrel
