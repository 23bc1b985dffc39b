#pragma once

#include "platform/controls/Header.h"
#include "platform/controls/Label.h"
#include "platform/display/Sprite.h"

#include <QMarginsF>

namespace tendrel {

/// Where a header's word answers a tap, and the room kept around that field.
struct HeaderTextFrame {
    QSizeF field{60, Header::DEFAULT_HEIGHT};
    QMarginsF margins;
};

/// A word to tap at one end of a header, such as "编辑".
class HeaderTextButton final : public Sprite {
public:
    explicit HeaderTextButton(const QString& text, const HeaderTextFrame& frame = {});

    void setText(const QString& text) { label_.setText(text); }

    Signal<> triggered;

private:
    Label& label_;
};

} // namespace tendrel
