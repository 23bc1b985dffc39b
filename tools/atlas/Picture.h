#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace tendrel {

/// A drawing as pixels, under the name by which the app asks for it.
struct Picture {
    QString name;
    QImage image;
};

/// Renders an SVG file whose view box is measured in points, at two pixels per point, turned about its centre.
QImage renderDrawing(const QString& file, double degrees = 0);

/// Renders every SVG file below the folder, named by its path from there and in name order. A drawing whose root has
/// `data-frames-per-turn="N"` gives N numbered frames of one full turn.
std::vector<Picture> renderFolder(const QString& folder);

} // namespace tendrel
