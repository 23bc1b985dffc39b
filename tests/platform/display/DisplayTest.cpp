/*
 * Display objects are put on a test stage and checked by the pixels they show, the taps they
 * report and the sizes they claim. The tests go through touch rules, the lifetime of objects,
 * tweens, texture atlases, text in device and bitmap fonts, and pictures that are kept between
 * frames. Several compare the window's picture with the same objects painted into a bitmap by
 * drawToBitmap(), so the two ways of drawing check each other. Time passes through advance(), so
 * animations stand at known points.
 */
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Owned.h"
#include "platform/display/Quad.h"
#include "platform/display/Shape.h"
#include "platform/display/Tap.h"
#include "platform/display/TextField.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/Tween.h"
#include "support/TestDevice.h"

#include <QLinearGradient>
#include <QQuickWindow>

namespace tendrel {
namespace {

struct Display : Test, TestDevice {
    Sprite& root = stage().gpuRoot();
};

/// A red and a blue square of 20 pixels, side by side.
Texture twoSquares(double scale) {
    Shape shape;
    shape.drawRect({0, 0, 20, 20}, Qt::red).drawRect({20, 0, 20, 20}, Qt::blue);
    // The scale is the number of pixels to a point: at 1 the texture measures 40 by 20 points, at
    // 2 only 20 by 10.
    return Texture(drawToBitmap(shape, {0, 0, 40, 20}), scale);
}

TEST_F(Display, CountsATouchAsATapByItsRule) {
    // Offsets are from the start of the touch. Steady looks at the whole way: 9 points off spoils
    // the tap even after a return to the start. Near looks only at the end, and at each axis by
    // itself, since (9, 9) is further than 10 in a straight line and still counts. Inside asks
    // whether the end lies on the object: 50 + 40 is within the 100 points, 50 + 60 is not.
    const struct {
        TapRule rule;
        QPointF farthest;
        QPointF end;
        int taps;
    } cases[] = {
        {TapRule::Steady, {40, 8}, {40, 8}, 1}, {TapRule::Steady, {0, 9}, {0, 0}, 0},
        {TapRule::Near, {30, 30}, {9, 9}, 1},   {TapRule::Near, {10, 0}, {10, 0}, 0},
        {TapRule::Inside, {90, 0}, {40, 0}, 1}, {TapRule::Inside, {60, 0}, {60, 0}, 0},
    };
    const QPointF start(50, 50);
    for (const auto& each : cases) {
        int taps = 0;
        bool pressed = false;
        auto& row = root.add<Sprite>();
        // The sprite has no area of its own; the quad gives it one to touch.
        row.add<Quad>(100, 100, Qt::red);
        onTap(
            row, each.rule, [&] { ++taps; }, [&](bool down) { pressed = down; });

        // Not the rest of a double tap on the row before.
        advance(1s);
        press(start);
        EXPECT_TRUE(pressed);
        moveTo(start + each.farthest).moveTo(start + each.end).release();
        EXPECT_EQ(taps, each.taps);
        // The pressed state ends with the touch whether or not it was a tap.
        EXPECT_FALSE(pressed);
        row.dispose();
    }
}

TEST_F(Display, PassesTouchesThroughWhatIsUntouchableAndCancelsThemOnALock) {
    QStringList tapped;
    auto& below = root.add<Quad>(100, 100, Qt::red);
    auto& above = root.add<Quad>(100, 100, Qt::blue);
    onTap(below, TapRule::Near, [&] { tapped << "below"; });
    onTap(above, TapRule::Near, [&] { tapped << "above"; });

    // The second press is still held when its object becomes untouchable in the next line.
    tap(above).press({50, 50});
    above.setTouchable(false);
    // The release completes no tap, for either object. The tap after it aims at the same place and
    // now falls through to the one below.
    release().tap(above);
    EXPECT_THAT(tapped, ElementsAre("above", "below"));
}

TEST_F(Display, SilencesAnObjectThatIsDisposedInsideItsOwnTap) {
    auto& screen = root.add<Sprite>();
    auto& button = screen.add<Quad>(100, 100, Qt::red);
    // A QPointer turns null when its object is deleted, so it shows at the end that the memory was
    // really freed.
    const QPointer<QObject> memory(&button);
    // The handler disposes the parent of the very object that is being tapped. Neither the
    // parent's tap handler, which would be next, nor the button's timer may run after that.
    onTap(button, TapRule::Near, [&] { screen.dispose(); });
    onTap(screen, TapRule::Near, [] { ADD_FAILURE(); });
    setInterval(button, 1s, [] { ADD_FAILURE(); });

    tapAt({50, 50}).advance(2s);
    EXPECT_FALSE(memory);
}

TEST_F(Display, DisposesAnObjectWithItsLastParentOrItsHandleWhicheverGoesFirst) {
    auto& first = root.add<Sprite>();
    auto& second = root.add<Sprite>();
    Owned<Quad> mark = first.add<Quad>(10, 10, Qt::red);
    // Moves the quad to another parent, so disposing the first one must leave it alone.
    second.addChild(*mark);
    first.dispose();
    ASSERT_TRUE(mark);
    // It has no parent now, but still belongs to the last one it had, and goes with it in the next
    // line.
    mark->removeFromParent();
    second.dispose();
    EXPECT_FALSE(mark);
    settle();

    mark = stage().overlay().add<Quad>(10, 10, Qt::red);
    // Giving the handle a new object disposes the one it held, so only the blue quad is left on
    // the overlay.
    mark = stage().overlay().add<Quad>(10, 10, Qt::blue);
    EXPECT_THAT(stage().overlay().childObjects(), ElementsAre(mark.get()));
}

TEST_F(Display, DrawsAndHitsATurnedObjectAboutItsPivot) {
    int taps = 0;
    auto& bar = root.add<Image>(twoSquares(1), 2);
    // The 80 by 40 image now turns about its middle, which the position places at (100, 100).
    bar.centerPivot();
    bar.setPosition(100, 100);
    bar.setRotation(90);
    onTap(bar, TapRule::Near, [&] { ++taps; });

    // A quarter turn swaps width and height about the centre: 40 by 80, from (80, 60). The red
    // left half comes out on top.
    EXPECT_EQ(bar.bounds(), QRectF(80, 60, 40, 80));
    EXPECT_EQ(colorAt({100, 70}), Qt::red);
    EXPECT_EQ(colorAt({100, 130}), Qt::blue);
    // The second point lies in the box the image had before the turn, but outside the turned one,
    // so only the first counts.
    tapAt({100, 135}).tapAt({135, 100});
    EXPECT_EQ(taps, 1);
}

TEST_F(Display, StartsADelayedTweenWhereTheOneBeforeLeftOff) {
    auto& coin = root.add<Quad>(10, 10, Qt::red);
    tweenTo(coin, {.x = 100}, {.duration = 200ms});
    // At one second this tween is halfway. Had it taken its start when it was made, at x = 0, the
    // result would be 100 and not 150.
    tweenTo(coin, {.x = 200}, {.duration = 1s, .delay = 500ms, .ease = QEasingCurve::Linear});
    advance(1s);
    EXPECT_NEAR(coin.x(), 150, 2);
}

TEST_F(Display, DrawsIntoABitmapOnAScreenCoarserThanThePicture) {
    Quad rightHalf(20, 20, Qt::red);
    // The position counts although the quad has no parent: it fills the right half of the area.
    rightHalf.setX(20);
    const QImage bitmap = drawToBitmap(rightHalf, {0, 0, 40, 20}, 0.5);
    EXPECT_EQ(bitmap.size(), QSize(20, 10));
    // Pixel 15 stands for point 30 at half scale, within the quad's 20 to 40.
    EXPECT_EQ(bitmap.pixelColor(15, 5), Qt::red);
}

TEST_F(Display, ReportsTheBackKeysAndAMinimisedWindowToTheRuntime) {
    std::vector<int> codes;
    keyDown.connect(root, [&](const KeyEvent& key) { codes.push_back(key.code); });
    back().pressKey(Qt::Key_A).pressKey(Qt::Key_Escape);
    // The ordinary key in between is not reported.
    EXPECT_THAT(codes, ElementsAre(KeyEvent::BACK, KeyEvent::ESCAPE));

    stage().window().setWindowStates(Qt::WindowMinimized);
    settle();
    EXPECT_TRUE(isInBackground());
    stage().window().setWindowStates(Qt::WindowNoState);
    settle();
    EXPECT_FALSE(isInBackground());
}

TEST_F(Display, DrawsAnimationFramesOnlyWhileTheyAreVisible) {
    // Regions are given in pixels, so 20 of them are 10 points here. f_1 is listed first on
    // purpose: frames go by name, not by their order in the file.
    const TextureAtlas atlas(twoSquares(2), *XmlElement::parse(R"(<TextureAtlas>
        <SubTexture name="f_1" x="20" y="0" width="20" height="20"/>
        <SubTexture name="f_0" x="0" y="0" width="20" height="20"/></TextureAtlas>)"));
    auto& holder = root.add<Sprite>();
    // Ten frames a second, so the second frame comes after 100 ms.
    auto& clip = holder.add<MovieClip>(atlas.getTextures("f_"), 10);
    clip.centerPivot();
    clip.setPosition(50, 50);
    EXPECT_EQ(clip.stageBounds(), QRectF(45, 45, 10, 10));
    EXPECT_EQ(colorAt({50, 50}), Qt::red);
    advance(100ms);
    EXPECT_EQ(colorAt({50, 50}), Qt::blue);

    holder.setVisible(false);
    // Hiding has to be drawn itself; the count is taken after that frame.
    advanceFrames(1);
    const int drawn = framesDrawn();
    advance(1s);
    // A hidden parent must stop the clip from asking for frames, or the device would not become
    // idle.
    EXPECT_EQ(framesDrawn(), drawn);
    EXPECT_TRUE(isIdle());
}

TEST_F(Display, ShowsAFramedRegionAtItsPlaceInItsFrame) {
    // The negative offsets place the 20 pixel square at (10, 20) in an empty frame of 40 by 40. At
    // two pixels a point the framed texture measures 20 by 20 points.
    const TextureAtlas atlas(twoSquares(2), *XmlElement::parse(R"(<TextureAtlas>
        <SubTexture name="blue" x="20" y="0" width="20" height="20"
                    frameX="-10" frameY="-20" frameWidth="40" frameHeight="40"/>
        <SubTexture name="red" x="0" y="0" width="20" height="20"
                    frameX="-10" frameY="-20" frameWidth="0" frameHeight="40"/></TextureAtlas>)"));
    const Texture blue = atlas.getTexture("blue");
    EXPECT_EQ(blue.size(), QSizeF(20, 20));
    EXPECT_EQ(atlas.getTexture("red").size(), QSizeF(10, 10)) << "a frame without a width is none";
    const QImage framed = blue.toBitmap();
    EXPECT_EQ(nominalSize(framed), QSize(40, 40));
    // Halfway across and three quarters down is (20, 30), inside the square. A quarter down is
    // (20, 10), in the empty part of the frame.
    EXPECT_EQ(framed.pixelColor(framed.width() / 2, framed.height() * 3 / 4), Qt::blue);
    EXPECT_EQ(framed.pixelColor(framed.width() / 2, framed.height() / 4).alpha(), 0);
    const QImage painted = drawToBitmap(Image(blue), {0, 0, 20, 20});
    EXPECT_EQ(painted.pixelColor(painted.width() / 2, painted.height() * 3 / 4), Qt::blue);
    EXPECT_EQ(painted.pixelColor(painted.width() / 2, painted.height() / 4).alpha(), 0);

    // Taken from a bare spot of the stage, to tell later that the empty part of the frame lets it
    // through.
    const QColor ground = colorAt({300, 300});
    // The same texture at its own size, stretched to twice that, and tinted. The square must keep
    // its place in the frame in each case.
    const struct {
        QPointF place;
        QSizeF size;
        QColor tint;
    } shown[] = {{{0, 0}, {20, 20}, Qt::white}, {{100, 0}, {40, 40}, Qt::white}, {{200, 0}, {20, 20}, Qt::gray}};
    for (const auto& [place, size, tint] : shown) {
        auto& image = root.add<Image>(blue);
        image.setPosition(place);
        image.setSize(size);
        image.setColor(tint);
    }
    settle();
    for (const auto& [place, size, tint] : shown) {
        // A tint multiplies the colour, so full blue comes out with the tint's own blue.
        EXPECT_EQ(colorAt(place + QPointF(size.width() / 2, size.height() * 3 / 4)).blue(), tint.blue()) << place.x();
        EXPECT_EQ(colorAt(place + QPointF(size.width() / 2, size.height() / 4)), ground) << place.x();
    }
}

TEST_F(Display, WrapsTextToItsWidthAndShortensWhatHasNoRoom) {
    auto& field = root.add<TextField>("一二三四五六七八九十", TextFormat{.size = 10, .wordWrap = true});
    EXPECT_EQ(field.size(), QSizeF(100, 13));
    field.setWidth(40);
    // Four characters to a line make three lines of 13.
    EXPECT_EQ(field.height(), 39);
    EXPECT_EQ(field.drawnText(), field.text());
    auto& cut = root.add<TextField>(field.text(), field.format());
    cut.setSize(40, 26);
    // A fixed height of 26 has room for two lines, and the third is left out without a mark.
    EXPECT_EQ(cut.drawnText(), "一二三四五六七八");

    // maxLines shortens differently from a fixed height: the last line allowed ends in an
    // ellipsis.
    field.setFormat({.size = 10, .wordWrap = true, .maxLines = 2});
    EXPECT_EQ(field.height(), 26);
    const auto isShortened = [&](const QString& start, qsizetype most) {
        const QString drawn = field.drawnText();
        return drawn.startsWith(start) && drawn.endsWith(u'…') && drawn.size() <= most;
    };
    EXPECT_TRUE(isShortened("一二三四五", 8)) << field.drawnText().toStdString();
    // Without wrapping the text has one line of 40 points, so at most three characters and the
    // ellipsis fit.
    field.setFormat({.size = 10});
    EXPECT_LE(field.textSize().width(), 40);
    EXPECT_TRUE(isShortened("一", 4)) << field.drawnText().toStdString();

    // A line break in the text itself still starts a new line when wrapping is off.
    field.setText("一\n二");
    EXPECT_EQ(field.drawnText(), "一\n二");
}

TEST_F(Display, TellsWhichCharactersTheScreensEdgeAndAClippingParentCutOff) {
    BitmapFont::registerFont(std::make_shared<BitmapFont>(twoSquares(1), *XmlElement::parse(R"(<font>
        <info face="squares" size="20"/><chars>
        <char id="65" x="0" y="0" width="20" height="20" xadvance="20"/></chars></font>)")));
    const TextFormat device{.size = 10, .wordWrap = true};
    auto& pastTheEdge = root.add<TextField>("一二三四五", device);
    pastTheEdge.setPosition(stage().size().width() - 35, 0);
    auto& glyphs = root.add<TextField>("AAAA", TextFormat{.font = "squares", .size = 10});
    glyphs.setPosition(stage().size().width() - 25.4, 20);
    // 35 points hold three characters and half of a fourth, which does not count as drawn.
    EXPECT_EQ(TestDevice::drawnText(pastTheEdge), "一二三");
    // The third glyph shows 5.4 of its 10 points; a character has to be there in full, not just
    // for the greater part.
    EXPECT_EQ(TestDevice::drawnText(glyphs), "AA");

    auto& box = root.add<Sprite>();
    box.setPosition(0, 100);
    box.setSize(25, 15);
    box.setClip(true);
    auto& clipped = box.add<TextField>("一二三四五六", device);
    // Three characters to a line. Moved left by 12, they span -12 to -2, -2 to 8 and 8 to 18, so
    // only the third of each line lies whole within the box.
    clipped.setWidth(30);
    clipped.setX(-12);
    // The field itself knows nothing of the clipping; only the device's reading takes parents and
    // the screen's edge into account.
    EXPECT_EQ(clipped.drawnText(), clipped.text());
    EXPECT_EQ(TestDevice::drawnText(clipped), "三");
    // At 15 high the box cut through the second line, which ends at 26; now it shows too.
    box.setSize(25, 40);
    EXPECT_EQ(TestDevice::drawnText(clipped), "三六");
    EXPECT_THAT(drawnTexts(), IsSupersetOf({"一二三", "AA", "三六"}));
}

TEST_F(Display, DrawsEqualObjectsAlikeAndTellsApartThoseThatDifferInOneRespect) {
    const QRectF square(0, 0, 20, 20);
    // The first and third are equal and may share what is kept for drawing. The fourth differs
    // from them only by its stroke.
    const struct {
        QColor fill;
        Stroke stroke;
    } shapes[] = {{Qt::red}, {Qt::blue}, {Qt::red}, {Qt::red, {Qt::green, 8}}};
    for (int i = 0; i < std::ssize(shapes); ++i)
        root.add<Shape>().drawRect(square, shapes[i].fill, shapes[i].stroke).setX(30 * i);
    // The stroke of 8 is centred on the edge and reaches 4 points inward, so (90, 1) is green and
    // the middle of the same shape still red.
    for (const auto& [place, color] : {std::pair(QPointF(10, 10), QColor(Qt::red)),
                                       {{40, 10}, Qt::blue},
                                       {{70, 10}, Qt::red},
                                       {{90, 1}, Qt::green},
                                       {{100, 10}, Qt::red}})
        EXPECT_EQ(colorAt(place), color) << place.x();

    const TextFormat format{.size = 20};
    const auto areaOf = [&](const TextField& field) {
        const double scale = stage().pixelsPerPoint();
        return picture().copy(
            QTransform::fromScale(scale, scale).mapRect(QRectF(field.position(), field.size())).toRect());
    };
    auto& first = root.add<TextField>("一二", format);
    first.setY(40);
    const QImage black = areaOf(first);
    // Recolouring must change this field's drawing and yet leave nothing red behind for the equal
    // black text made next.
    first.setColor(Qt::red);
    EXPECT_NE(areaOf(first), black);
    auto& second = root.add<TextField>("一二", format);
    second.setY(80);
    EXPECT_EQ(areaOf(second), black);
    second.setText("一三");
    EXPECT_NE(areaOf(second), black);
}

TEST_F(Display, SetsTextInABitmapFontAndFallsBackForACharacterItLacks) {
    // 65 is "A". 131072 lies beyond the 16-bit range, so the string holds it as two units that
    // must be looked up as one character.
    BitmapFont::registerFont(std::make_shared<BitmapFont>(twoSquares(1), *XmlElement::parse(R"(<font>
        <info face="squares" size="20"/><chars>
        <char id="65" x="0" y="0" width="20" height="20" xadvance="30"/>
        <char id="131072" x="20" y="0" width="20" height="20" xadvance="30"/></chars></font>)")));
    auto& field = root.add<TextField>("A𠀀", TextFormat{.font = "squares", .size = 10, .color = Qt::white});
    // Each glyph advances 30 at the font's size of 20, so 15 at size 10. The second square then
    // covers 15 to 25, where the blue sample is taken.
    EXPECT_EQ(field.width(), 30);
    EXPECT_EQ(colorAt({5, 5}), Qt::red);
    EXPECT_EQ(colorAt({20, 5}), Qt::blue);

    field.setText("明");
    // The font has no such character; the device's font steps in with its width of 10.
    EXPECT_EQ(field.width(), 10);
    auto& filled = root.add<TextField>("A𠀀", field.format());
    filled.setPosition(0, 40);
    // A tenth of a point too narrow for both glyphs, so the second is no longer beside the first.
    filled.setWidth(29.9);
    EXPECT_NE(colorAt({20, 45}), Qt::blue);
    filled.setWidth(30);
    EXPECT_EQ(colorAt({20, 45}), Qt::blue) << "a line that just fills its width";
}

TEST_F(Display, ShowsAllThatAGradientFillAndShortTextsInWideBoxesPaint) {
    auto& scene = root.add<Sprite>();
    scene.add<Quad>(300, 180, Qt::white);
    QLinearGradient fade(0, 0, 0, 60);
    fade.setColorAt(0, Qt::red);
    fade.setColorAt(1, Qt::blue);
    scene.add<Shape>().drawRect({0, 0, 300, 60}, fade);
    // Slanted and bold letters can reach past the box that their widths give, which is where a
    // picture cut too tightly would lose ink, above all at the right edge.
    const struct {
        Qt::Alignment align;
        bool italic;
    } texts[] = {{Qt::AlignLeft, true}, {Qt::AlignHCenter, false}, {Qt::AlignRight, true}, {Qt::AlignRight, false}};
    double y = 60;
    for (const auto& [align, italic] : texts) {
        auto& text =
            scene.add<TextField>("fWj明f", TextFormat{.size = 20, .bold = true, .italic = italic, .align = align});
        text.setWidth(300);
        // exchange() hands out the old y and then steps on, so the texts stand at 60, 90, 120 and
        // 150.
        text.setY(std::exchange(y, y + 30));
    }

    // Painting into the window and into a bitmap smooth edges a little differently, but ink is ink in both.
    const double detail = stage().pixelsPerPoint();
    const QImage painted = drawToBitmap(scene, {0, 0, 300, 180}, detail).convertToFormat(QImage::Format_RGB32);
    const QImage shown = picture().copy(painted.rect()).convertToFormat(QImage::Format_RGB32);
    const int fillRows = int(60 * detail);
    // The gradient has no smoothed edges, so both pictures must agree exactly there.
    EXPECT_EQ(shown.copy(0, 0, shown.width(), fillRows), painted.copy(0, 0, painted.width(), fillRows));
    // The greys between 96 and 160 count as neither, which leaves room for edges that are smoothed
    // differently.
    const auto isInk = [](QRgb pixel) { return qGray(pixel) < 96; };
    const auto isPaper = [](QRgb pixel) { return qGray(pixel) > 160; };
    int strayPixels = 0;
    for (int row = fillRows; row < painted.height(); ++row)
        for (int column = 0; column < painted.width(); ++column) {
            const QRgb one = painted.pixel(column, row);
            const QRgb other = shown.pixel(column, row);
            // Only a pixel that is clearly ink in one picture and clearly paper in the other is
            // stray, in either direction.
            strayPixels += (isInk(one) && isPaper(other)) || (isPaper(one) && isInk(other));
        }
    EXPECT_EQ(strayPixels, 0);
}

TEST_F(Display, ShowsAMostlyEmptyPictureInItsPlaceAlsoAfterItChangesShape) {
    // Away from the origin, so that a part kept without its offset would show up in the wrong
    // place.
    const QPoint corner(13, 27);
    auto& scene = root.add<Sprite>();
    scene.setPosition(corner);
    scene.add<Quad>(240, 240, Qt::white);
    auto& shape = scene.add<Shape>();
    shape.setPosition(10, 10);
    // A filled square is kept as one picture. Thin rings are mostly empty, and are kept in parts.
    const Stroke ring{Qt::black, 3};
    // The order goes from the one way of keeping to the other, then to a ring of another size, and
    // back, so anything left over from the drawing before would be seen.
    const std::function<void()> drawings[] = {
        [&] {
            shape.drawRect({0, 0, 220, 220}, Qt::black);
        },
        [&] {
            shape.drawCircle({110, 110}, 100, Qt::NoBrush, ring);
        },
        [&] {
            shape.drawCircle({110, 110}, 60, Qt::NoBrush, ring);
        },
        [&] {
            shape.drawRect({0, 0, 220, 220}, Qt::black);
        },
    };
    const double detail = stage().pixelsPerPoint();
    for (int i = 0; i < std::ssize(drawings); ++i) {
        // The same object is used again; without this the drawings would pile up.
        shape.clear();
        drawings[i]();
        const QImage painted =
            drawToBitmap(scene, QRect(corner, QSize(240, 240)), detail).convertToFormat(QImage::Format_RGB32);
        // The window's picture is in device pixels, so the corner has to be scaled, while the
        // painted size already is.
        const QImage shown =
            picture().copy(QRect(corner * detail, painted.size())).convertToFormat(QImage::Format_RGB32);
        int strayPixels = 0;
        for (int row = 0; row < painted.height(); ++row)
            for (int column = 0; column < painted.width(); ++column)
                strayPixels += std::abs(qGray(painted.pixel(column, row)) - qGray(shown.pixel(column, row))) > 64;
        EXPECT_EQ(strayPixels, 0) << i;
    }
}

} // namespace
} // namespace tendrel
