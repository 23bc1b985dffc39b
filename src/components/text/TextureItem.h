#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

namespace tendrel {

/// One drawn picture on its way into an atlas.
struct TextureItem {
    QImage graphic;
    QString textureName;
    /// The label that begins at this frame of a clip.
    QString frameName;
    /// The larger area that the picture stands for, from the picture's corner. Without one it has no size, and its
    /// corner is where the object stood in its parent, negated, whatever margin the picture has.
    QRect frame;
    /// Its place and size on the canvas, in nominal pixels.
    QRect area;
};

/// Places the items in their order, one pixel apart, in rows of at most 640 pixels. Returns the canvas's size.
QSize layOutInRows(std::vector<TextureItem>& items);

} // namespace tendrel
