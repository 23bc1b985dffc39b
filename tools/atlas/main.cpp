/*
 * Packs a folder of drawings into one sheet with an XML description, or renders a single drawing
 * to a picture file. For a sheet, the pictures are rendered, their padded sizes are laid out, and
 * each picture is then pasted and described by its region without the padding. Errors travel as
 * exceptions up to main, which prints them and returns 1.
 */
#include "Packing.h"
#include "Picture.h"
#include "platform/runtime/RuntimeFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <pugixml.hpp>

#include <algorithm>
#include <iostream>
#include <stdexcept>

namespace tendrel {
namespace {

// Applies to each side of a picture, so neighbours lie at least four pixels apart.
constexpr int PADDING = 2;
constexpr QMargins MARGINS(PADDING, PADDING, PADDING, PADDING);

/// Fills the padding with the picture's own edge, so that smooth scaling blends in neither a neighbour nor a gap.
void paste(QImage& sheet, const QImage& image, const QRect& region) {
    // Covers the padding as well as the picture. Clamping brings source coordinates back inside,
    // so columns -2 and -1 both read column 0.
    for (int y = -PADDING; y < image.height() + PADDING; ++y)
        for (int x = -PADDING; x < image.width() + PADDING; ++x)
            sheet.setPixel(region.x() + x, region.y() + y,
                           image.pixel(std::clamp(x, 0, image.width() - 1), std::clamp(y, 0, image.height() - 1)));
}

void describe(pugi::xml_node atlas, const QString& name, const QRect& region) {
    auto element = atlas.append_child("SubTexture");
    // pugixml copies the value, so the temporary UTF-8 bytes need to last only for this statement.
    element.append_attribute("name") = name.toUtf8().constData();
    element.append_attribute("x") = region.x();
    element.append_attribute("y") = region.y();
    element.append_attribute("width") = region.width();
    element.append_attribute("height") = region.height();
}

void requireWritten(bool written, const QString& file) {
    if (!written)
        throw std::runtime_error("cannot write " + file.toStdString());
}

void writeAtlas(const std::vector<Picture>& pictures, const QString& sheetFile, const QString& descriptionFile) {
    // Kept in picture order, since boxes and pictures are matched by index below.
    std::vector<QSize> sizes;
    for (const Picture& picture : pictures)
        sizes.push_back(picture.image.size().grownBy(MARGINS));
    const Packing packing = pack(sizes);

    QImage sheet(packing.sheet, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    pugi::xml_document description;
    auto atlas = description.append_child("TextureAtlas");
    atlas.append_attribute("imagePath") = QFileInfo(sheetFile).fileName().toUtf8().constData();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // A 20 by 10 picture was given a box of 24 by 14. With that box at (0, 0), its own region
        // is 20 by 10 at (2, 2).
        const QRect region = packing.boxes[i] - MARGINS;
        paste(sheet, pictures[i].image, region);
        describe(atlas, pictures[i].name, region);
    }
    requireWritten(sheet.save(sheetFile), sheetFile);
    requireWritten(description.save_file(QFile::encodeName(descriptionFile).constData(), "  "), descriptionFile);
}

// Both modes pass their saves through requireWritten, so a failed one becomes an exception.
// Drawing to a picture drops the alpha channel, which is why the usage text asks for an opaque
// SVG.
void run(const QStringList& arguments) {
    if (arguments.size() == 4 && arguments[0] == "pack")
        writeAtlas(renderFolder(arguments[1]), arguments[2], arguments[3]);
    else if (arguments.size() == 3 && arguments[0] == "draw")
        requireWritten(renderDrawing(arguments[1]).convertToFormat(QImage::Format_RGB32).save(arguments[2]),
                       arguments[2]);
    else
        throw std::runtime_error("usage: tendrel-atlas pack FOLDER SHEET.png DESCRIPTION.xml\n"
                                 "       tendrel-atlas draw OPAQUE.svg PICTURE.png");
}

} // namespace
} // namespace tendrel

int main(int argc, char** argv) {
    // Fonts need an application, and a build machine has no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    tendrel::prepareRuntimeFolder();
    // Qt chooses its platform plugin during this construction, so the variable above has to be set
    // by now.
    const QGuiApplication application(argc, argv);
    try {
        // Leaves out the program's name, so that the mode is the first argument run sees.
        tendrel::run(QGuiApplication::arguments().mid(1));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
