#include "platform/display/Quad.h"

#include "platform/display/DevicePixels.h"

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
    if (!fillOnDevicePixels(painter, contentBounds(), color_))
        painter.fillRect(contentBounds(), color_);
}

QSGNode* Quad::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = old ? static_cast<QSGRectangleNode*>(old) : window()->createRectangleNode();
    // On whole pixels as the object stands when it is drawn. Moved later by a fraction of a pixel, a thin one may
    // cover a row more or less.
    node->setRect(onDevicePixels(contentBounds(), toDevicePixels()));
    node->setColor(color_);
    return node;
}

} // namespace tendrel
