/*
 * Shows a text in a box with a soft shadow: the text gives the size, and the size gives both the
 * box and its place.
 */
#include "components/charts/Tips.h"

#include "components/charts/ChartGeometry.h"
#include "platform/controls/Theme.h"

namespace tendrel {
namespace {

constexpr QColor FILL{0xFF, 0xFE, 0xEE};
constexpr QColor BORDER{0x82, 0x7D, 0x66};
constexpr QColor SHADOW{0, 0, 0, 7};
constexpr int SHADOW_LAYERS = 5;
constexpr double RADIUS = 6;
constexpr QPointF TEXT_MARGIN{7, 3};

} // namespace

Tips::Tips(double textSize) : text_(&add<TextField>(QString(), TextFormat{.size = textSize, .color = Palette::TEXT})) {
    text_->setPosition(TEXT_MARGIN);
    setTouchable(false);
    // Lifts the tooltip over its siblings, even those a chart adds after it.
    setZ(1);
    hide();
}

void Tips::showAbove(QPointF anchor, const QString& text, double plotWidth) {
    text_->setText(text);
    setSize(std::ceil(text_->width()) + 2 * TEXT_MARGIN.x(), std::ceil(text_->height()) + 2 * TEXT_MARGIN.y());
    drawBox();
    setPosition(tooltipPlace(anchor, size(), plotWidth));
    setVisible(true);
}

void Tips::drawBox() {
    const QRectF box(QPointF(), size());
    box_->clear();
    // The faint layers grow by 1 each and overlap most near the box, so the shadow fades outward.
    for (int spread = 0; spread < SHADOW_LAYERS; ++spread)
        box_->drawRoundRect(box.translated(0, 2) + QMarginsF(spread, spread, spread, spread), RADIUS + spread, SHADOW);
    // Half a unit inward keeps the border, 1 wide, within the box.
    box_->drawRoundRect(box.adjusted(0.5, 0.5, -0.5, -0.5), RADIUS, FILL, {BORDER, 1});
}

} // namespace tendrel
