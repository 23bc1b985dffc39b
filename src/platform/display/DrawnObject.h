#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

#include <vector>

namespace tendrel {

/// The base of all that shows pixels. It stops touches, and has a scene node only while it is visible.
class DrawnObject : public DisplayObject {
public:
    /// A picture, and where it lies in the object's own coordinates.
    struct Patch {
        Texture texture;
        QRectF area;
    };

    /// What to show.
    struct Face {
        Texture texture;
        QRectF area;
        /// False when each pixel of the texture is one of the screen.
        bool smooth = true;
        /// A painted picture that is mostly empty comes as the patches that are not, and `texture` is then null.
        std::vector<Patch> patches;
    };

    QByteArray paintKey() const override { return {}; }

protected:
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
    /// Keeps what was painted under `key`, and lets go of what was shown in passing before it.
    void keepFace(const QByteArray& key, const std::vector<Patch>& painted) const;

    /// The keys of the first face that this object painted, and of the latest one after it.
    mutable QByteArray firstKey_, lastKey_;
    double drawnDensity_ = 0;
    bool drawnUpright_ = true;
};

} // namespace tendrel
