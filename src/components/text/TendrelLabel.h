#pragma once

#include "platform/controls/Label.h"

namespace tendrel {

/// A label in the device's default font, for texts that no bitmap font holds.
class TendrelLabel : public Label {
public:
    explicit TendrelLabel(double size = TextFormat().size, const QColor& color = TextFormat().color,
                          Qt::Alignment align = Qt::AlignLeft, bool bold = false, bool wordWrap = false)
        : Label({}, {.size = size, .color = color, .bold = bold, .align = align, .wordWrap = wordWrap}) {}
};

} // namespace tendrel
