#include "components/text/CpuToGpuTextImage.h"
#include "components/text/TendrelTextField.h"
#include "support/TestDevice.h"

namespace tendrel {
namespace {

TEST(TextImage, CoversHalfItsPixelsInPointsWhateverItsTextAndTheScreen) {
    TestDevice device({1080, 2340});
    for (const QString& text : {QString("口语"), QString(40, u'长')}) {
        const auto& image = stage().gpuRoot().add<CpuToGpuTextImage>(380, 80, text, "", 38);
        EXPECT_EQ(image.bounds(), QRectF(0, 0, 190, 40));
        EXPECT_EQ(image.texture().pixels().height(), 135);
        EXPECT_TRUE(device.shows(text));
    }
}

TEST(PromptField, ShowsItsPromptOnlyWhileItIsEmptyAndLeftAlone) {
    TestDevice device;
    auto& field = stage().overlay().add<TendrelTextField>(TextInputOptions{.maxChars = 3, .takes = Takes::Digits});
    const auto tapElsewhere = [&] { device.tapAt({160, 400}); };
    field.setPrompt("手机号码");
    EXPECT_THAT(device.texts(), ElementsAre("手机号码"));
    EXPECT_EQ(field.text(), "");

    device.tap(field);
    EXPECT_THAT(device.texts(), IsEmpty());
    device.type("1a3八90");
    EXPECT_THAT(device.texts(), ElementsAre("139", "已略去“a八”、超出的1个字：只能输入数字"));
    device.advance(3s);
    tapElsewhere();
    EXPECT_THAT(device.texts(), ElementsAre("139"));

    field.setText({});
    EXPECT_THAT(device.texts(), IsEmpty());
    device.tap(field);
    tapElsewhere();
    EXPECT_THAT(device.texts(), ElementsAre("手机号码"));
}

} // namespace
} // namespace tendrel
