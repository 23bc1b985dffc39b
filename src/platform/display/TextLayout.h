#pragma once

#include "platform/display/TextFormat.h"

#include <QSizeF>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QPainter;

namespace tendrel {

/// A text broken into lines and measured, by a bitmap font or by the device's text engine.
class TextLayout {
public:
    /// Without a width, lines are neither wrapped nor shortened. Texts set alike may share one layout.
    static std::shared_ptr<const TextLayout> make(const std::vector<TextSpan>& spans, const TextFormat& format,
                                                  std::optional<double> width);
    virtual ~TextLayout() = default;

    virtual QSizeF size() const = 0;
    /// The text of each line as it is drawn, shortened where it ends in an ellipsis. A line that a line break ends
    /// ends in '\n'; one that was wrapped does not.
    virtual QStringList lines() const = 0;
    /// How far down line `index` begins.
    virtual double lineTop(int index) const = 0;
    /// The characters of line `index` whose advances lie wholly between `left` and `right`, when each line is aligned
    /// within `width`.
    virtual QString lineBetween(int index, double width, double left, double right) const = 0;
    /// Each line is aligned within `width`.
    virtual void paint(QPainter& painter, double width) const = 0;
    /// From the left of the leftmost line to the right of the rightmost, when they are aligned within `width`.
    virtual std::pair<double, double> reach(double width) const = 0;
};

} // namespace tendrel
