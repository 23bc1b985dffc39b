/*
 * Turns SVG files into pixel images, one for each file or a numbered series that makes a full
 * turn. For a folder, the root element of each drawing decides the number of frames, renderDrawing
 * rasterises them, and sorting by name makes the result independent of the order in which the disk
 * lists files. A drawing that cannot be rendered, or a folder without drawings, throws.
 */
#include "Picture.h"

#include <QDirIterator>
#include <QPainter>
#include <QSvgRenderer>

#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>

namespace tendrel {
namespace {

constexpr int PIXELS_PER_POINT = 2;

int framesPerTurn(const QString& file) {
    pugi::xml_document drawing;
    drawing.load_file(QFile::encodeName(file).constData());
    // A missing attribute reads as 0, which renderFolder takes as a single, unturned drawing.
    return drawing.document_element().attribute("data-frames-per-turn").as_int();
}

} // namespace

QImage renderDrawing(const QString& file, double degrees) {
    QSvgRenderer drawing(file);
    if (!drawing.isValid() || drawing.viewBoxF().isEmpty())
        throw std::runtime_error("cannot draw " + file.toStdString());

    QImage image((drawing.viewBoxF().size() * PIXELS_PER_POINT).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QRectF bounds = image.rect();
    QPainter painter(&image);
    // The painter rotates about its origin, so the origin moves to the centre and the drawing is
    // laid around it. Otherwise it would swing about the top left corner.
    painter.translate(bounds.center());
    painter.rotate(degrees);
    drawing.render(&painter, bounds.translated(-bounds.center()));
    return image;
}

std::vector<Picture> renderFolder(const QString& folder) {
    std::vector<Picture> pictures;
    for (QDirIterator files(folder, {"*.svg"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString file = files.next();
        // Cuts only the last extension: "tabs/home.svg" becomes "tabs/home".
        const QString name = QDir(folder).relativeFilePath(file).section('.', 0, -2);
        const int frames = framesPerTurn(file);
        if (frames == 0)
            pictures.push_back({.name = name, .image = renderDrawing(file)});
        // Four frames stand at 0, 90, 180 and 270 degrees, as 360 would repeat the first. Their
        // suffixes are 00 to 03, padded so that name order is frame order.
        for (int frame = 0; frame < frames; ++frame)
            pictures.push_back({.name = name + QString::number(frame).rightJustified(2, '0'),
                                .image = renderDrawing(file, 360.0 * frame / frames)});
    }
    if (pictures.empty())
        throw std::runtime_error("no drawings in " + folder.toStdString());
    std::ranges::sort(pictures, {}, &Picture::name);
    return pictures;
}

} // namespace tendrel
