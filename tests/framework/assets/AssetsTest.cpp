#include "framework/assets/Assets.h"

#include "shared/state/Global.h"
#include "support/AppAtlas.h"
#include "support/TestDevice.h"

namespace tendrel {
namespace {

struct AssetRegistry : Test, TestDevice {};

TEST_F(AssetRegistry, MakesTheAppsAtlasOnceItIsLoadedAndKeepsItUntilItIsReleased) {
    EXPECT_FALSE(Assets::getTexture(Assets::TENDREL_TEXTURE));
    EXPECT_THROW(Assets::getTendrelAtlas(), Error);

    loadAppAtlas();
    const Texture tick = Assets::getTendrelTexture("tick");
    EXPECT_EQ(Assets::getTendrelTexture("tick"), tick);
    EXPECT_EQ(QSizeF(Assets::getTendrelBitmap("tick").size()), tick.size() * 2);
    EXPECT_FALSE(Assets::getTendrelTexture("noSuchRegion"));
    EXPECT_THROW(Assets::getTendrelBitmap("noSuchRegion"), Error);
    EXPECT_THROW(Assets::getTexture(Assets::TENDREL_XML), Error);

    Assets::disposeTexture(Assets::TENDREL_TEXTURE);
    EXPECT_NE(Assets::getTendrelTexture("tick"), tick);
    Assets::clean();
    EXPECT_THROW(Assets::getTendrelAtlas(), Error);
}

TEST_F(AssetRegistry, SpellsAWordWithTheGlyphsOfAPackagedTextureFile) {
    Global::setDocument(directories().documents);
    Assets::store["AtlasTexture"] = QString("main.atf");
    Assets::store["AtlasXml"] =
        *XmlElement::parse(R"(<a><SubTexture name="MyComic_0" x="10" y="20" width="40" height="20"/></a>)");
    Assets::store["MyComic"] = *XmlElement::parse(R"(<font><chars>
        <char id="97" x="0" y="0" width="8" height="9" yoffset="3"/>
        <char id="98" x="8" y="0" width="7" height="12" yoffset="0"/></chars></font>)");
    EXPECT_FALSE(Assets::getCharTexture("a"));

    QImage sheet(64, 64, QImage::Format_RGB32);
    sheet.fill(Qt::red);
    ASSERT_TRUE(sheet.save(Global::document().filePath("main.atf"), "PNG"));
    const auto word = Assets::getWordSprite("b?a");
    ASSERT_EQ(word->numChildren(), 2);
    EXPECT_EQ(word->childAt(1).bounds(), QRectF(9, 3, 8, 9));
    EXPECT_EQ(Assets::getCharTexture("bee")->texture.pixels(), QRect(18, 20, 7, 12));
}

} // namespace
} // namespace tendrel
