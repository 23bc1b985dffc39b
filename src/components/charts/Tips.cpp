#include "components/charts/Tips.h"

#include "components/charts/ChartGeometry.h"

namespace tendrel {
namespace {

constexpr QColor FILL{0xFF, 0xFE, 0xEE};
constexpr QColor BORDER{0x82, 0x7D, 0x66};
constexpr QPointF TEXT_MARGIN{4, 2};

} // namespace

Tips::Tips(double textSize) : text_(&add<TextField>(QString(), TextFormat{.size = textSize})) {
    text_->setPosition(TEXT_MARGIN);
    setTouchable(false);
    setZ(1);
    hide();
}

void Tips::showAbove(QPointF anchor, const QString& text, double plotWidth) {
    text_->setText(text);
    setSize(std::ceil(text_->width()) + 2 * TEXT_MARGIN.x(), std::ceil(text_->height()) + 2 * TEXT_MARGIN.y());
    box_->clear().drawRect(QRectF(QPointF(), size()).adjusted(0.5, 0.5, -0.5, -0.5), FILL, {BORDER, 1});
    setPosition(tooltipPlace(anchor, size(), plotWidth));
    setVisible(true);
}

} // namespace tendrel
