/*
 * Lays out a list's default row and its group heading each time data is committed. The
 * constructors build the children once, and commitData only refills and places them. In a standard
 * row the sizes flow one way: from the accessory to the label's width, from the label to the row's
 * height, and from there to the background and separator. A tap selects the row before it emits
 * triggered.
 */
#include "platform/controls/StandardRow.h"

#include "platform/display/Quad.h"
#include "platform/display/Tap.h"
#include "platform/display/TextField.h"

#include <cmath>

namespace tendrel {
namespace {

constexpr double INSET = 15;
constexpr double LOWEST_ROW = 48;
constexpr double HEADER_HEIGHT = 28;
constexpr double HAIRLINE = 0.5;
constexpr Qt::Alignment MIDDLE = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

StandardRow::StandardRow()
    : background_(add<Quad>(0, 0, Palette::SURFACE)), separator_(add<Quad>(0, HAIRLINE, Palette::LINE)),
      label_(add<TextField>("", TextFormat{.size = 15, .color = Palette::TEXT, .align = MIDDLE, .wordWrap = true})),
      accessory_(add<TextField>("", TextFormat{.size = 14, .align = MIDDLE})) {
    const auto trigger = [this] {
        setSelected(true);
        triggered.emit();
    };
    onTap(*this, TapRule::Near, trigger,
          [this](bool pressed) { background_.setColor(pressed ? Palette::PRESSED : Palette::SURFACE); });
}

void StandardRow::commitData() {
    accessory_.setText(data().accessory);
    accessory_.setColor(data().accessoryColor);
    accessory_.setX(std::floor(width() - INSET - accessory_.width()));

    label_.setX(INSET);
    // However long the accessory is, the label gets at least half the row, such as 160 of 320.
    label_.setWidth(std::max(width() / 2, accessory_.x() - INSET - Theme::GUTTER));
    // The last commit fixed this height to the row's; without the reset the row would measure that
    // instead of its new text.
    label_.resetHeight();
    label_.setText(data().label);

    setHeight(std::max(LOWEST_ROW, std::ceil(label_.height()) + 2 * Theme::GUTTER));
    label_.setHeight(height());
    accessory_.setHeight(height());
    background_.setSize(size());
    separator_.setPosition(INSET, height() - HAIRLINE);
    separator_.setWidth(width() - INSET);
}

GroupHeaderRow::GroupHeaderRow()
    : background_(add<Quad>(0, 0, Palette::ACCENT_TINT)),
      label_(add<TextField>("", TextFormat{.size = 13, .color = Palette::TEXT, .align = MIDDLE})) {
    setHeight(HEADER_HEIGHT);
    label_.setX(INSET);
    label_.setHeight(HEADER_HEIGHT);
}

void GroupHeaderRow::commitData() {
    background_.setSize(size());
    label_.setText(data());
}

} // namespace tendrel
