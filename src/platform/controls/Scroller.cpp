#include "platform/controls/Scroller.h"

#include "platform/controls/Qml.h"
#include "platform/display/Quad.h"
#include "platform/display/Tween.h"
#include "platform/runtime/Runtime.h"

#include <QQuickWindow>
#include <QScopedValueRollback>

#include <cmath>

namespace tendrel {
namespace {

constexpr auto FLICKABLE = R"(
    import QtQuick
    Flickable {
        property bool always
        flickableDirection: always || topMargin + contentHeight + bottomMargin > height
                            ? Flickable.VerticalFlick : Flickable.AutoFlickIfNeeded
    })";

constexpr double BAR_WIDTH = 3;
constexpr double BAR_INSET = 2;
constexpr double SHORTEST_BAR = 24;
constexpr QColor BAR_COLOR{0, 0, 0, 70};
constexpr TweenTiming BAR_FADE{.duration = 200ms, .delay = 300ms};
constexpr Duration SPRING_BACK = 200ms;
/// Less than any screen can show.
constexpr double HAIR = 0.01;

Sprite& addContent(DisplayObject& scroller, const QQuickItem& flickable) {
    auto& content = scroller.add<Sprite>();
    content.setParentItem(flickable.property("contentItem").value<QQuickItem*>());
    return content;
}

} // namespace

Scroller::Scroller()
    : flickable_(addStockItem(*this, FLICKABLE)), content_(addContent(*this, flickable_)),
      bar_(add<Quad>(BAR_WIDTH, SHORTEST_BAR, BAR_COLOR)) {
    setClip(true);
    bar_.setTouchable(false);
    bar_.setAlpha(0);

    touched.connect(*this, [this](const Touch& touch) { followTouch(touch); });
    onStockSignal(flickable_, "contentYChanged()", *this, [this] { follow(); });
    onStockSignal(flickable_, "movementStarted()", *this, [this] { glide_.cancel(); });
    onStockSignal(flickable_, "dragStarted()", *this, [this] { dragBegan.emit(); });
    onStockSignal(flickable_, "dragEnded()", *this, [this] { dragEnded.emit(); });
    // A movement that is cut short by a new position is reported as ended before that position is set.
    onStockSignal(flickable_, "movementEnded()", *this, [this] { runtime().post(*this, [this] { comeToRest(); }); });
}

void Scroller::setLayout(const VerticalLayout& layout) {
    layout_ = layout;
    invalidate();
}

void Scroller::setPaddingTop(double padding) {
    paddingTop_ = padding;
    applyExtent();
    follow();
}

void Scroller::setPaddingBottom(double padding) {
    paddingBottom_ = padding;
    applyExtent();
    follow();
}

void Scroller::setAlwaysScrolls(bool always) {
    flickable_.setProperty("always", always);
}

double Scroller::scrollPosition() const {
    return read("contentY") - origin_ + paddingTop_;
}

double Scroller::maxScrollPosition() const {
    return std::max(0.0, paddingTop_ + contentHeight_ + paddingBottom_ - height());
}

void Scroller::scrollTo(double position, Duration duration) {
    validate();
    if (duration == 0ms)
        prepareJump(position);
    glide([=, this] { return withinBounds(position); }, duration);
}

void Scroller::scrollToEnd(Duration duration) {
    validate();
    glide([this] { return maxScrollPosition(); }, duration);
}

void Scroller::stopScrolling() {
    glide_.cancel();
    flickable_.setProperty("interactive", !isTouched_);
    moveTo(withinBounds(scrollPosition()));
}

bool Scroller::isMoving() const {
    return flickable_.property("moving").toBool() || flickable_.property("dragging").toBool();
}

void Scroller::moveTo(double position) {
    flickable_.setProperty("contentY", position + origin_ - paddingTop_);
}

// The target is asked for anew at each step, since rows get their real heights only as they come into view.
void Scroller::glide(const std::function<double()>& target, Duration duration) {
    const auto arrive = [=, this] {
        constexpr int MOST_CORRECTIONS = 64;
        int corrections = 0;
        do
            moveTo(target());
        while (std::abs(target() - scrollPosition()) > HAIR && ++corrections < MOST_CORRECTIONS);
    };
    glide_.cancel();
    if (duration == 0ms)
        return arrive();

    const auto step = [=, this, from = scrollPosition()](double progress) {
        progress < 1 ? moveTo(std::lerp(from, target(), progress)) : arrive();
    };
    glide_ = runtime().tween(*this, {duration}, step, [this] { scrollCompleted.emit(); });
    // Ends a fling, which would pull the other way until the first step.
    moveTo(scrollPosition());
}

void Scroller::draw() {
    applyExtent();
    follow();
}

void Scroller::setContentHeight(double height, double grownAbove) {
    if (height == contentHeight_ && grownAbove == 0)
        return;
    contentHeight_ = height;
    origin_ -= grownAbove;
    applyExtent();
}

void Scroller::applyExtent() {
    // A flickable at rest corrects its position after each of these, though only all of them together make sense.
    const QScopedValueRollback adjusting(isAdjusting_, true);
    const double position = scrollPosition();
    flickable_.setSize(size());
    flickable_.setProperty("topMargin", paddingTop_ - origin_);
    flickable_.setProperty("bottomMargin", paddingBottom_ + origin_);
    flickable_.setProperty("contentHeight", contentHeight_);
    if (!isMoving())
        moveTo(glide_.isActive() ? position : withinBounds(position));
}

void Scroller::follow() {
    if (isAdjusting_)
        return;
    {
        const QScopedValueRollback adjusting(isAdjusting_, true);
        fillView();
    }

    // Between two pixels the rows would blur.
    const double offset = viewTop();
    content_.setY(origin_ + offset - std::round(offset * density()) / density());

    if (const double position = scrollPosition(); std::exchange(announced_, position) != position) {
        showBar();
        scrolled.emit();
    }
}

void Scroller::followTouch(const Touch& touch) {
    isTouched_ = touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved;
    if (!isTouched_)
        flickable_.setProperty("interactive", true);
}

void Scroller::comeToRest() {
    if (glide_.isActive() || isMoving())
        return;
    // The flickable springs back to the bounds that it knew when the finger left, and they may have changed since.
    const double position = scrollPosition();
    if (std::abs(position - withinBounds(position)) > HAIR)
        glide([=, this] { return withinBounds(position); }, SPRING_BACK);
    else
        scrollCompleted.emit();
}

void Scroller::showBar() {
    const double range = maxScrollPosition();
    if (!hasBar_ || range == 0 || !isMoving())
        return;
    const double track = height() - 2 * BAR_INSET;
    bar_.setHeight(std::max(SHORTEST_BAR, track * height() / (height() + range)));
    // A scroller may be wider than the stage, and the bar must still be seen.
    const double edge = std::min(width(), mapFromScene({double(window() ? window()->width() : 0), 0}).x());
    bar_.setPosition(edge - BAR_INSET - BAR_WIDTH,
                     BAR_INSET + (track - bar_.height()) * withinBounds(scrollPosition()) / range);
    bar_.setAlpha(1);
    barFade_.cancel();
    barFade_ = tweenTo(bar_, {.alpha = 0}, BAR_FADE);
}

} // namespace tendrel
