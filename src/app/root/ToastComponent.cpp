#include "app/root/ToastComponent.h"

#include "platform/controls/PopUp.h"
#include "platform/controls/Theme.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Runtime.h"

#include <cmath>

namespace tendrel {
namespace {

/// Whatever is still shown or waiting this long after the first toast of a run is dropped.
constexpr Duration LONGEST_RUN = 20s;

constexpr double TOP = 200;
/// Between a toast and the pop-up that it gives way to.
constexpr double GAP = 8;
constexpr QMarginsF PADDING = NoteLook::PADDING;

TextFormat labelFormat() {
    TextFormat format = NoteLook::text();
    const double room = stage().size().height() - TOP - PADDING.top() - PADDING.bottom();
    format.maxLines = std::max(1, static_cast<int>(room / format.lineHeight()));
    return format;
}

} // namespace

ToastComponent& ToastComponent::getInstance() {
    if (!instance_)
        instance_ = &stage().overlay().add<ToastComponent>();
    return *instance_;
}

QStringList ToastComponent::texts() {
    if (!instance_)
        return {};
    QStringList texts{instance_->label_.text()};
    for (const ToastVO& toast : instance_->waiting_)
        texts.append(toast.msg);
    return texts;
}

ToastComponent::ToastComponent() : box_(add<Shape>()), label_(add<TextField>(QString(), labelFormat())) {
    setTouchable(false);
    setZ(PopUp::Z + 1);
    label_.setPosition(PADDING.left(), PADDING.top());
    runtime().setTimeout(*this, LONGEST_RUN, [this] { dispose(); });
    // A pop-up may open while a toast shows: the toast moves out of its way at once. Frames tick anyway while it fades.
    runtime().eachFrame(*this, [this] { place(); });
}

void ToastComponent::show(const ToastVO& toast) {
    if (std::any_of(waiting_.begin(), waiting_.end(), [&](const ToastVO& other) { return other.msg == toast.msg; }))
        return;
    if (showing_ && runtime().tweensArePaused()) {
        // Nobody is looking, and by the time somebody does these would be stale.
        dispose();
        return;
    }
    waiting_.push_back(toast);
    if (!std::exchange(showing_, true))
        showNext();
}

void ToastComponent::showNext() {
    if (waiting_.empty()) {
        dispose();
        return;
    }
    const ToastVO toast = waiting_.front();
    waiting_.pop_front();

    showFaded(0);
    label_.setText(toast.msg);
    fitAndPlace();
    runtime().tween(
        *this, {toast.time}, [this](double shown) { showFaded(shown); },
        [this, time = toast.time] {
            runtime().tween(
                *this, {.duration = time, .ease = QEasingCurve::InQuad}, [this](double gone) { showFaded(1 - gone); },
                [this] { showNext(); });
        });
}

// The box is whole long before its text, and stays whole until its text has nearly gone: one that faded with its text
// would let what lies beneath show through it for most of a toast's life, and one that did not fade at all would stand
// empty at either end.
void ToastComponent::showFaded(double shown) {
    constexpr double BOX_LEAD = 2;
    box_.setAlpha(std::min(1.0, BOX_LEAD * shown));
    label_.setAlpha(shown);
}

void ToastComponent::fitAndPlace() {
    label_.setWidth(NoteLook::MAX_TEXT_WIDTH);
    label_.setWidth(std::ceil(label_.textSize().width()));
    setSize(label_.size().grownBy(PADDING));
    NoteLook::drawBox(box_, size());
    place();
}

// In front of everything, but beside what a pop-up shows rather than over it: below it where there is room, else above
// it, so that an alert's title and text stay readable however the toasts come.
void ToastComponent::place() {
    QRectF box(std::floor((Stage::WIDTH - width()) / 2), TOP, width(), height());
    for (const DisplayObject* child : stage().overlay().childObjects()) {
        const auto* popUp = dynamic_cast<const PopUp*>(child);
        if (!popUp || !popUp->isVisible())
            continue;
        const QRectF content = popUp->contentBounds();
        if (!content.intersects(box))
            continue;
        const double below = content.bottom() + GAP;
        box.moveTop(below + box.height() <= stage().size().height()
                        ? below
                        : std::max(0.0, content.top() - GAP - box.height()));
    }
    if (position() != box.topLeft())
        setPosition(box.topLeft());
}

} // namespace tendrel
