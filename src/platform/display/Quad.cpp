#include "platform/display/Quad.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRectangleNode>

namespace tendrel {

Quad::Quad(double width, double height, const QColor& color) : color_(color) {
    setFlag(ItemHasContents);
    setSize(width, height);
    catchTouches();
}

void Quad::setColor(const QColor& color) {
    if (std::exchange(color_, color) != color)
        update();
}

void Quad::paint(QPainter& painter) const {
    painter.fillRect(contentBounds(), color_);
}

QSGNode* Quad::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = old ? static_cast<QSGRectangleNode*>(old) : window()->createRectangleNode();
    node->setRect(contentBounds());
    node->setColor(color_);
    return node;
}

} // namespace tendrel
