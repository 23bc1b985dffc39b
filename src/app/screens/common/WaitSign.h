#pragma once

#include "platform/display/Sprite.h"

namespace tendrel {

class EmptyHint;
class MovieClip;
class Shape;

/// Says over an area that its data is on the way, and what came instead when it did not. Touches pass through it.
class WaitSign final : public Sprite {
public:
    /// What lies under the area. Over content, what the sign says stands on a plate of its own.
    enum class Over { Nothing, Content };

    explicit WaitSign(QRectF area, Over over = Over::Nothing);

    /// The turning sign, until the next call.
    void showWaiting();
    /// The data has come, or the request ended without it: `text`, if any, says which.
    void showLoaded(const QString& text = {});

    bool isWaiting() const;

private:
    MovieClip& spinner_;
    Shape* plate_ = nullptr;
    EmptyHint& hint_;
};

} // namespace tendrel
