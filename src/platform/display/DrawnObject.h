#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace tendrel {

/// The base of all that shows pixels. It stops touches, and has a scene node only while it is visible.
class DrawnObject : public DisplayObject {
public:
    QByteArray paintKey() const override { return {}; }

protected:
    /// What to show, and where in the object's own coordinates.
    struct Face {
        Texture texture;
        QRectF area;
        /// False when each pixel of the texture is one of the screen.
        bool smooth = true;
    };

    DrawnObject();

    /// Asked for after `update()`. The default is what `paint` draws in `contentBounds`, at the screen's density.
    virtual Face face() const;
    /// What `paint` draws in that part of the object.
    Face faceOf(const QRectF& content) const;
    /// The real pixels per unit of the object in which `face` paints it.
    double faceDetail() const;

    void onDensityChange() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    double drawnDensity_ = 0;
    bool drawnUpright_ = true;
};

} // namespace tendrel
