#pragma once

#include "components/charts/Tips.h"
#include "platform/runtime/Subscription.h"

namespace tendrel {

class Bar;

/// One bar of a `StackedBarChart`: its segments follow each other outward from the axis.
struct BarStack {
    struct Segment {
        /// Finite, and not negative.
        double value = 0;
        QColor color;
        QString tips;
    };

    QString label;
    std::vector<Segment> segments;

    double total() const;
};

/// Horizontal bars from the bottom up, of which the longest fills the width. The labels stand outside the plot, to its
/// left and above it. A finger that rests on a segment opens its tooltip, which stays until the next touch.
class StackedBarChart final : public Sprite {
public:
    StackedBarChart(QSizeF plot, const std::vector<BarStack>& stacks);

private:
    void addValueAxis();
    void addStack(const BarStack& stack, double middle);
    void followFinger(const Bar& segment, const Touch& touch);
    double lengthOf(double value) const { return longest_ > 0 ? value / longest_ * width() : 0; }

    double longest_ = 0;
    Tips* tips_;
    Subscription resting_;
};

} // namespace tendrel
