#pragma once

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace tendrel {

/// A disc of coloured sectors about its origin.
class ColorfulPie final : public Shape {
public:
    /// In turns, clockwise from twelve o'clock.
    struct Sector {
        QColor color;
        double start = 0;
        double arc = 0;
    };

    ColorfulPie(double radius, const std::vector<Sector>& sectors, double holeRadius = 0);
};

/// A gauge: the upper half of a ring about its origin, filled from the left. Radii are in pixels, two to the point.
class AnimaRing final : public Sprite {
public:
    /// The thickness is a fraction of the radius.
    explicit AnimaRing(const QColor& color = Qt::green, double radius = 90, double thickness = 0.02);

    void setBackground(const QColor& color, double radius, double alpha);
    /// From 0 to 1, as a share of the diameter and not of the angle.
    double percent() const { return percent_; }
    void setPercent(double percent);
    void reset() { setPercent(0); }
    /// Shows a whole ring of sectors in place of the bar.
    void setPie(const std::vector<ColorfulPie::Sector>& sectors);

private:
    Sprite& addHalfRing(const QColor& color, double radius);

    double radius_;
    double thickness_;
    double percent_ = 0;
    Sprite& pictures_ = add<Sprite>();
    Watched<Sprite> bar_;
    Watched<ColorfulPie> pie_;
};

} // namespace tendrel
