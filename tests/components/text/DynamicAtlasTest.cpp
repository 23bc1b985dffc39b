#include "components/text/DynamicAtlas.h"

#include "components/text/AppBitmapFontUtils.h"
#include "components/text/AtlasCanvas.h"
#include "components/text/BitmapFontUtils.h"
#include "components/text/TextureItem.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/Shape.h"
#include "support/AppAtlas.h"
#include "support/TestDevice.h"

namespace tendrel {
namespace {

using Packs = AppBitmapFontUtils;

struct RunTimeAtlas : Test, TestDevice {};

Texture plain(QSize size, Qt::GlobalColor color) {
    QImage bitmap(size, QImage::Format_RGB32);
    bitmap.fill(color);
    return Texture(bitmap);
}

QColor middleOf(const Texture& texture) {
    return texture.picture().pixelColor(texture.pixels().center());
}

TEST(RowLayout, KeepsItemsOnePixelApartInRowsOf640) {
    std::vector<TextureItem> items;
    for (const QSize size : {QSize(300, 10), {339, 20}, {1, 5}, {700, 8}, {5, 5}})
        items.push_back({.area = QRect({-7, 9}, size)});

    EXPECT_EQ(layOutInRows(items), QSize(700, 41));
    const QPoint places[] = {{0, 0}, {301, 0}, {0, 21}, {0, 27}, {0, 36}};
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i].area.topLeft(), places[i]) << i;
}

TEST_F(RunTimeAtlas, GivesEachWholeCodePointAGlyphAndEveryFontABlank) {
    TextField field("A𠮷", {.size = 40});
    DynamicAtlas::bitmapFontFromTextField(field, 3, "names");

    const auto font = BitmapFont::find("names");
    EXPECT_EQ(field.text(), "A,𠮷, ");
    EXPECT_FALSE(font->glyph(QChar::highSurrogate(U'𠮷')));
    ASSERT_TRUE(font->covers("A𠮷 "));
    EXPECT_EQ(font->glyph(U'𠮷')->advance, 40 + 2 * 3);
    EXPECT_EQ(font->glyph(' ')->texture.pixels().topLeft(), QPoint());
    EXPECT_GT(font->glyph(' ')->texture.width(), 5);
}

TEST_F(RunTimeAtlas, PacksEveryFrameOfEveryChildWhereverItStands) {
    Sprite container;
    auto& clip = container.add<MovieClip>(std::vector{plain({10, 4}, Qt::red), plain({4, 10}, Qt::blue)});
    clip.setName("clip");
    auto& faded = container.add<Quad>(5, 5, Qt::green);
    faded.setName("faded");
    faded.setPosition(-30, 70);
    faded.setAlpha(0.5);

    const TextureAtlas tight = DynamicAtlas::fromClipContainer(container);
    EXPECT_EQ(tight.getTexture("clip_00001").size(), QSizeF(4, 10));
    EXPECT_EQ(middleOf(tight.getTexture("clip_00000")), Qt::red);
    EXPECT_EQ(middleOf(tight.getTexture("clip_00001")), Qt::blue);
    EXPECT_NEAR(middleOf(tight.getTexture("faded_00000")).alphaF(), 0.5, 0.01);

    const TextureAtlas even = DynamicAtlas::fromClipContainer(
        container, {.scaleFactor = 2, .margin = 1, .preserveColor = false, .checkBounds = true});
    EXPECT_THAT(even.getTextures("clip"), AllOf(SizeIs(2), Each(Property(&Texture::size, QSizeF(22, 22)))));
    const Texture tall = even.getTexture("clip_00001");
    EXPECT_EQ(nominalSize(tall.picture().copy(tall.pixels())), QSize(10, 22)) << "a frame keeps only its own pixels";
    EXPECT_EQ(tall.toBitmap().pixelColor(tall.toBitmap().rect().center()).alpha(), 0);
    EXPECT_EQ(middleOf(tall), Qt::blue);
    EXPECT_EQ(middleOf(even.getTexture("faded_00000")), Qt::green);
}

TEST_F(RunTimeAtlas, DescribesAPictureWithoutAFrameByItsOwnPlaceWhateverItsMargin) {
    Sprite container;
    auto& square = container.add<Quad>(5, 5, Qt::green);
    square.setPosition(-30.5, 70.5);
    AtlasCanvas canvas(1, 3);
    canvas.draw(square, "square", square.bounds());
    canvas.compose();

    const XmlElement entry = canvas.atlasDescription().children.at(0);
    EXPECT_EQ(entry.attribute("frameX") + ' ' + entry.attribute("frameY"), "31 -70");
    EXPECT_EQ(entry.attribute("frameWidth") + ' ' + entry.attribute("frameHeight"), "0 0");
    EXPECT_EQ(TextureAtlas::rectangleOf(entry).size(), QSize(11, 11));
}

TEST_F(RunTimeAtlas, MakesRoomForAShadowAndDrawsItBehindThePicture) {
    const AssetClass shadowed{"marks.Shadowed", [] {
                                  auto square = std::make_unique<Quad>(20, 20, Qt::red);
                                  square->filters = {{.color = Qt::blue, .blur = 2, .distance = 10}};
                                  return square;
                              }};
    const auto textures = DynamicAtlas::getTexturesByClass(DynamicAtlas::fromClassVector({shadowed}), shadowed);

    const QImage picture = textures.at(0).toBitmap();
    EXPECT_EQ(picture.size(), QSize(32, 32));
    EXPECT_EQ(picture.pixelColor(15, 15), Qt::red);
    EXPECT_EQ(picture.pixelColor(25, 25), Qt::blue);
    EXPECT_EQ(picture.pixelColor(28, 2).alpha(), 0);
}

TEST_F(RunTimeAtlas, ReplacesTheFontAndPicturesOfTheScreenBefore) {
    Shape disc;
    disc.drawCircle({}, 14, Qt::red).setName("cycle");
    EXPECT_EQ(BitmapFontUtils::init("1月12月", {&disc}), "1月2");
    EXPECT_EQ(BitmapFontUtils::getTexture("cycle_00000").size(), QSizeF(28, 28));
    EXPECT_EQ(middleOf(BitmapFontUtils::getTexture("cycle_00000")), Qt::red);
    const std::weak_ptr first = BitmapFont::find("dHei");

    BitmapFontUtils::init("对错");
    EXPECT_TRUE(first.expired());
    EXPECT_FALSE(BitmapFontUtils::getTexture("cycle_00000"));

    BitmapFontUtils::dispose();
    EXPECT_FALSE(BitmapFont::find("dHei"));
    EXPECT_FALSE(BitmapFontUtils::isInit());
}

TEST_F(RunTimeAtlas, ReusesTheDesktopsPacksAndReleasesItsFontsAtTheNextLogin) {
    loadAppAtlas();
    Packs::initBitmap("王小明");
    const Texture row = Packs::getBitmap(Packs::MAIN_MENU_ITEM_DOWN_BG);
    const std::weak_ptr firstFont = BitmapFont::find(Packs::MAIN_MENU_LABEL);
    BitmapFontUtils::init("1");

    Packs::initBitmap("李华");
    BitmapFontUtils::dispose();
    EXPECT_EQ(Packs::getBitmap(Packs::MAIN_MENU_ITEM_DOWN_BG), row);
    EXPECT_EQ(middleOf(row), QColor(0xD2D2D2));
    EXPECT_EQ(middleOf(Packs::getBitmap(Packs::TASK_DO_INF_LIKE_BTN_BG)).alpha(), 0);
    EXPECT_FALSE(Packs::getBitmap("NoSuchPicture"));
    EXPECT_TRUE(firstFont.expired());
    EXPECT_TRUE(BitmapFont::find(Packs::TASK_DO_INF_LABEL)->covers("李华 3/5"));
    EXPECT_FALSE(BitmapFont::find(Packs::TASK_DO_INF_LABEL)->covers("王"));
}

struct AnyScreen : TestWithParam<QSize>, TestDevice {
    AnyScreen() : TestDevice(GetParam()) {}
};

/// The share of a black text's pixels that are only partly inked. One resampling raises it by more than 0.1.
double greyShare(const QImage& picture) {
    int inked = 0;
    int grey = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int level = qGray(picture.pixel(x, y));
            inked += level < 240;
            grey += level < 240 && level > 15;
        }
    }
    return double(grey) / inked;
}

TEST_P(AnyScreen, ShowsABitmapFontAsSharpAndAsWideAsDeviceText) {
    const QString words = "学习查询 2025/04";
    BitmapFontUtils::init(words, {}, {.size = 40, .color = Qt::white});
    auto& device = stage().gpuRoot().add<TextField>(words, TextFormat{.size = 20});
    const double deviceShare = greyShare(picture());
    device.setVisible(false);

    auto& label = stage().gpuRoot().add(BitmapFontUtils::getLabel(words, 20, Qt::black));
    label.setPosition(10.3, 4);
    EXPECT_NEAR(greyShare(picture()), deviceShare, 0.06);
    EXPECT_NEAR(label.width(), device.width(), 4);
}

TEST_P(AnyScreen, KeepsTheLineBeneathAPackedRow) {
    loadAppAtlas();
    Packs::initBitmap({});
    const Texture row = Packs::getBitmap(Packs::MAIN_MENU_BTN_BG);
    EXPECT_EQ(row.size(), QSizeF(640, 105));
    EXPECT_EQ(row.picture().pixelColor(row.pixels().topLeft()), Qt::white);
    EXPECT_EQ(row.picture().pixelColor(row.pixels().bottomRight()), QColor(0xC9C9C9));
}

QImage premultiplied(const QImage& picture) {
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST_P(AnyScreen, KeepsEachGlyphWholeInItsCellAndNothingElseThere) {
    // Glyphs that ink the bottom and the sides of their box, in rows of the sheet, one below the other.
    const QString characters = "█_|gjy▁▔▏▕WM";
    TextField field(characters + QString(40, QChar(u'█')), {.size = 40});
    DynamicAtlas::bitmapFontFromTextField(field, 0, "cells");
    const auto font = BitmapFont::find("cells");
    for (const char32_t character : characters.toStdU32String()) {
        const std::string shown = QString::fromUcs4(&character, 1).toStdString();
        TextField alone(QString::fromUcs4(&character, 1), {.size = 40});
        alone.setClip(true);
        QImage drawn = drawToBitmap(alone, alone.bounds().toAlignedRect());
        drawn.setDevicePixelRatio(1);
        const BitmapFont::Glyph& glyph = *font->glyph(character);
        QImage cell = glyph.texture.toBitmap();
        cell.setDevicePixelRatio(1);
        // Beyond the glyph's own picture, the cell is empty room.
        EXPECT_EQ(premultiplied(cell.copy(drawn.rect())), premultiplied(drawn)) << shown;
        EXPECT_EQ(premultiplied(drawn.copy(cell.rect())), premultiplied(cell)) << shown;
        EXPECT_EQ(glyph.advance, alone.width()) << shown;
    }
}

INSTANTIATE_TEST_SUITE_P(, AnyScreen,
                         Values(QSize(490, 870), QSize(500, 888), QSize(560, 994), QSize(640, 1136), QSize(720, 1280),
                                QSize(840, 1491), QSize(1080, 2340)));

} // namespace
} // namespace tendrel
