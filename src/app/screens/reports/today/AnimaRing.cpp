/*
 * Draws the gauge as vector paths inside pictures_, which HALF_SCALE turns from pixels into
 * points. The bar is painted once, as a complete half ring, and setPercent only changes the width
 * of the clipping window over it. setPie swaps that bar for a closed ring of sectors.
 */
#include "app/screens/reports/today/AnimaRing.h"

#include "platform/display/Bitmap.h"

#include <numbers>

namespace tendrel {
namespace {

QPainterPath ringPath(double radius, double holeRadius) {
    QPainterPath path;
    path.addEllipse({0, 0}, radius, radius);
    // Under the path's default odd-even fill the inner ellipse is a hole; a hole radius of 0
    // leaves a full disc.
    path.addEllipse({0, 0}, holeRadius, holeRadius);
    return path;
}

QPainterPath upperHalfRingPath(double radius, double holeRadius) {
    const auto square = [](double half) { return QRectF(-half, -half, 2 * half, 2 * half); };
    // Out along the outer arc from right to left over the top, then back along the inner one.
    // arcTo itself joins the two at the left end.
    QPainterPath path({radius, 0});
    path.arcTo(square(radius), 0, 180);
    path.arcTo(square(holeRadius), 180, -180);
    path.closeSubpath();
    return path;
}

/// At three times the radius, three straight edges clear the disc even over a whole turn.
QPainterPath wedgePath(double radius, const ColorfulPie::Sector& sector) {
    constexpr int EDGES = 3;
    QPainterPath path;
    for (int corner = 0; corner <= EDGES; ++corner) {
        const double angle = 2 * std::numbers::pi * (sector.start + sector.arc * corner / EDGES);
        // The first lineTo on an empty path starts from (0, 0), so each wedge has its tip at the
        // centre. For a whole turn the corners are 120 degrees apart, and the edges pass the
        // centre at 1.5 times the radius.
        path.lineTo(3 * radius * QPointF(std::sin(angle), -std::cos(angle)));
    }
    path.closeSubpath();
    return path;
}

} // namespace

ColorfulPie::ColorfulPie(double radius, const std::vector<Sector>& sectors, double holeRadius) {
    for (const Sector& sector : sectors)
        drawPath(ringPath(radius, holeRadius) & wedgePath(radius, sector), sector.color);
}

AnimaRing::AnimaRing(const QColor& color, double radius, double thickness) : radius_(radius), thickness_(thickness) {
    pictures_.setScale(HALF_SCALE);
    bar_ = &addHalfRing(color, radius);
    // Needs bar_ to be set: without it setPercent returns early and the bar would stay full.
    reset();
}

void AnimaRing::setBackground(const QColor& color, double radius, double alpha) {
    // Index 0 puts the background behind the bar, although it is made later.
    pictures_.addChildAt(addHalfRing(withAlpha(color, alpha), radius), 0);
}

void AnimaRing::setPercent(double percent) {
    percent_ = percent;
    if (!bar_)
        return;
    // With a radius of 240, 0.25 opens 120 of 480 pixels. At the outer edge that is the first 60
    // of 180 degrees.
    bar_->setWidth(percent * 2 * radius_);
    bar_->setVisible(percent > 0);
}

void AnimaRing::setPie(const std::vector<ColorfulPie::Sector>& sectors) {
    if (bar_)
        bar_->dispose();
    if (pie_)
        pie_->dispose();
    pie_ = &pictures_.add<ColorfulPie>(radius_, sectors, radius_ * (1 - thickness_));
}

Sprite& AnimaRing::addHalfRing(const QColor& color, double radius) {
    auto& window = pictures_.add<Sprite>();
    window.setPosition(-radius, -radius);
    window.setSize(2 * radius, radius);
    window.setClip(true);
    window.add<Shape>()
        .drawPath(upperHalfRingPath(radius, radius * (1 - thickness_)), color)
        .setPosition(radius, radius);
    return window;
}

} // namespace tendrel
