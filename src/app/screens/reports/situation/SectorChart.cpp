/*
 * Draws a ring of coloured slices as vector paths and shows it as one bitmap image. setData has to
 * come before show: it sums the counts, fixes where each slice begins and creates the shapes that
 * show then fills. showBg needs no data, and both ways of showing end in showPictureOf, which
 * assigns the picture anew.
 */
#include "app/screens/reports/situation/SectorChart.h"

#include "platform/display/Bitmap.h"

#include <QLineF>
#include <QtMath>

#include <cmath>

namespace tendrel {
namespace {

constexpr double FULL_TURN = 360;
constexpr double TWELVE_O_CLOCK = 270;
constexpr int ARC_SEGMENTS = 8;

// Angles here run clockwise, while fromPolar counts the other way, hence the minus: 270 degrees
// gives (0, -radius), the top of the ring.
QPointF pointAt(double radius, double degrees) {
    return QLineF::fromPolar(radius, -degrees).p2();
}

QPainterPath sector(double radius, double begin, double sweep) {
    const double step = std::min(sweep, FULL_TURN) / ARC_SEGMENTS;
    // The control point lies where the tangents at both ends of a segment meet, so it is outside
    // the circle. A full turn has steps of 45 degrees and puts it at radius / cos 22.5°, about
    // 1.08 times the radius.
    const double controlRadius = radius / std::cos(qDegreesToRadians(step / 2));
    QPainterPath path(pointAt(radius, begin));
    for (int segment = 1; segment <= ARC_SEGMENTS; ++segment) {
        const double end = begin + segment * step;
        path.quadTo(pointAt(controlRadius, end - step / 2), pointAt(radius, end));
    }
    path.lineTo(0, 0);
    path.closeSubpath();
    return path;
}

} // namespace

void SectorChart::showBg() {
    Shape ring;
    showPictureOf(ring.drawPath(ringSector(TWELVE_O_CLOCK, FULL_TURN), EMPTY_COLOR));
}

void SectorChart::setData(std::vector<SectorChartVO> slices) {
    slices_ = std::move(slices);
    drawing_ = std::make_unique<Sprite>();
    total_ = 0;
    for (const SectorChartVO& slice : slices_)
        total_ += slice.percentNum;

    double before = 0;
    for (SectorChartVO& slice : slices_) {
        const double turned = total_ == 0 ? 0 : before * FULL_TURN / total_;
        // Counts of 1 and 3 make a total of 4: the first slice begins at 270 and the second at 270
        // + 90 = 360, which wraps to 0.
        slice.beginAngle = int(std::fmod(TWELVE_O_CLOCK + turned, FULL_TURN));
        // The shape belongs to drawing_, so the pointers hold only until the next setData replaces
        // that sprite.
        slice.sp = &drawing_->add<Shape>();
        before += slice.percentNum;
    }
}

void SectorChart::show() {
    if (total_ == 0)
        return;
    for (const SectorChartVO& slice : slices_) {
        // Beginnings are cut to whole degrees, so sweeps are rounded up to leave no gap. One of
        // seven turns 51.4 degrees and is drawn as 52, while its neighbour begins 51 degrees on. A
        // slice that counts nothing stays undrawn.
        if (const double sweep = std::ceil(slice.percentNum * FULL_TURN / total_); sweep > 0)
            slice.sp->clear().drawPath(ringSector(slice.beginAngle, sweep), slice.color);
    }
    showPictureOf(*drawing_);
}

QPainterPath SectorChart::ringSector(double begin, double sweep) const {
    QPainterPath path = sector(outerRadius_, begin, sweep);
    // Running the other way, the edges that the two share cancel out instead of leaving hairlines in the hole.
    path.addPath(sector(innerRadius_, begin, sweep).toReversed());
    return path;
}

void SectorChart::showPictureOf(const DisplayObject& drawing) {
    // The paths are drawn around (0, 0), so the area reaches one outer radius to every side of it.
    const QRect area(-outerRadius_, -outerRadius_, 2 * outerRadius_, 2 * outerRadius_);
    picture_ = add<Image>(Texture(drawToBitmap(drawing, area)), HALF_SCALE);
    picture_->centerAt(0, 0);
}

} // namespace tendrel
