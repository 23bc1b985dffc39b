#pragma once

#include "platform/display/Sprite.h"
#include "shared/records/ToastVO.h"

#include <deque>

namespace tendrel {

class Shape;
class TextField;

/// The one toast view, on the overlay. It shows its toasts in turn, and exists only for as long as that takes.
class ToastComponent final : public Sprite {
public:
    /// Creates the view when there is none.
    static ToastComponent& getInstance();
    /// The text on screen, then those that wait.
    static QStringList texts();

    ToastComponent();

    void show(const ToastVO& toast);

private:
    void showNext();
    void showFaded(double shown);
    void fitAndPlace();
    void place();

    static inline Watched<ToastComponent> instance_;

    Shape& box_;
    TextField& label_;
    std::deque<ToastVO> waiting_;
    bool showing_ = false;
};

} // namespace tendrel
