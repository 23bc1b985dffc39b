#pragma once

#include "platform/display/Image.h"
#include "platform/display/Owned.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace tendrel {

/// One slice of a ring. The chart fills in the last two members.
struct SectorChartVO {
    int percentNum = 0;
    QColor color;
    Shape* sp = nullptr;
    /// In degrees, clockwise from three o'clock.
    int beginAngle = 0;
};

/// A ring of slices around its own position, which follow one another clockwise from twelve o'clock.
class SectorChart final : public Sprite {
public:
    static constexpr QColor EMPTY_COLOR{0xE1, 0xE1, 0xE1};

    /// In pixels, two to the point.
    SectorChart(int outerRadius, int innerRadius) : outerRadius_(outerRadius), innerRadius_(innerRadius) {}

    /// Shows the whole ring in grey.
    void showBg();
    void setData(std::vector<SectorChartVO> slices);
    /// Shows the slices in place of the grey ring, unless they count nothing.
    void show();

private:
    QPainterPath ringSector(double begin, double sweep) const;
    void showPictureOf(const DisplayObject& drawing);

    int outerRadius_;
    int innerRadius_;
    std::vector<SectorChartVO> slices_;
    double total_ = 0;
    /// Holds the slices' shapes, which are never on the stage themselves.
    Owned<Sprite> drawing_;
    Owned<Image> picture_;
};

} // namespace tendrel
