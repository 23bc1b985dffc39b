#include "components/chat/ChatBoxTextContent.h"
#include "support/TestDevice.h"

namespace tendrel::mycomponent {
namespace {

TEST(ChatBubble, HugsItsTextOnTheSpeakersSideAndGrowsDownwards) {
    TestDevice device;
    auto& bubble = stage().gpuRoot().add<ChatBoxTextContent>();
    bubble.setContentMaxWidth(325);
    const QColor green(0xA5E437);

    bubble.setVo({"你好", ChatBoxItemVO::Direct::Right});
    const int oneLine = bubble.contentHeight();
    EXPECT_EQ(bubble.contentWidth(), 28);
    EXPECT_THAT((std::array{device.colorAt({238, 5}), device.colorAt({284, 5})}), Each(green));
    EXPECT_THAT((std::array{device.colorAt({236, 5}), device.colorAt({286, 5})}), Each(Ne(green)));
    EXPECT_EQ(device.colorAt({287, 20}), green) << "the pointer";

    bubble.setVo({QString(40, u'长')});
    EXPECT_THAT(bubble.contentWidth(), AllOf(Gt(180), Le(195)));
    EXPECT_GT(bubble.contentHeight(), oneLine + 2 * 14);
    EXPECT_EQ(device.colorAt({41, 5}), QColor(0xFAFAFA));
    EXPECT_NE(device.colorAt({284, 5}), green);
}

} // namespace
} // namespace tendrel::mycomponent
