#include "server/commands/Questions.h"

#include "components/chat/ChatBox.h"
#include "platform/controls/TextInput.h"
#include "support/BrokenAnswers.h"
#include "support/Parent.h"

namespace tendrel {
namespace {

using namespace TendrelCmdStr;
using mycomponent::ChatBox;
using mycomponent::ChatBoxItemVO;

struct Questions : AppTest {
    Questions() {
        asked.clear();
        parent.signIn().openTab("notify");
    }

    void ask(int count) {
        for (int number = 1; number <= count; ++number)
            asked.insert(asked.begin(), {"时间", "问" + QString::number(number)});
    }
    void openChat() { parent.tap("chat_faq_down").advance(1s); }
    /// Each begins with its side.
    QStringList bubbles() {
        QStringList texts;
        for (const ChatBoxItemVO& bubble : parent.the<ChatBox>().dataProvider())
            texts += (bubble.direct == ChatBoxItemVO::Direct::Left ? "<" : ">") + bubble.content;
        return texts;
    }

    std::vector<standin::Question>& asked = server.state<standin::Questions>().byStudent[School::ONLY_CHILD_ID];
};

TEST_F(Questions, StandOldestFirstEachAboveItsAnswer) {
    asked = {{"四", "丁"}, {"三", "丙@&#"}, {"二", "乙@&#答乙@&#多余"}, {"一", "甲@&#答甲"}};
    parent.tap("编辑");
    openChat();

    EXPECT_THAT(bubbles(), ElementsAre(">一\n甲", "<一\n答甲", ">二\n乙", "<二\n答乙", ">三\n丙", ">四\n丁"));
    EXPECT_THAT(parent.texts(), AllOf(Contains("四\n丁"), Each(Not(AnyOf("编辑", "取消", "全选")))));
    EXPECT_TRUE(parent.showsTabBar());
}

TEST_F(Questions, GrowUpwardsByAPullOrByChoosingTheChatAgain) {
    ask(35);
    openChat();
    parent.the<ChatBox>().scrollTo(0);
    server.hold(PAR_SELECT_FAQ_INFO);
    parent.drag({160, 100}, {160, 400}).advance(2s);
    const double top = parent.find("时间\n问26")->stageBounds().top();
    server.release(PAR_SELECT_FAQ_INFO);
    parent.advance(1s);
    EXPECT_NEAR(parent.find("时间\n问26")->stageBounds().top(), top, 1);

    parent.tap("chat_msg_down");
    EXPECT_THAT(parent.texts(), AllOf(Contains("编辑"), Not(Contains("发送"))));
    openChat();
    EXPECT_THAT(server.lastParameters(PAR_SELECT_FAQ_INFO), ElementsAre(School::ONLY_CHILD_ID, "20", "10"));
    EXPECT_EQ(bubbles().size(), 30);
    EXPECT_EQ(bubbles().front(), ">时间\n问6");
    EXPECT_TRUE(parent.shows("时间\n问35"));
}

TEST_F(Questions, AreNotTakenFromAPageThatBreaksOff) {
    ask(15);
    for (const BrokenAnswer& broken : AFTER_ROWS) {
        broken.plan(server, PAR_SELECT_FAQ_INFO, 3);
        openChat();
        parent.advance(broken.lasts);
        EXPECT_THAT(bubbles(), IsEmpty());
        parent.tap("chat_msg_down");
    }
    openChat();
    EXPECT_THAT(server.lastParameters(PAR_SELECT_FAQ_INFO), ElementsAre(School::ONLY_CHILD_ID, "0", "10"));
    EXPECT_EQ(bubbles().size(), 10);
}

TEST_F(Questions, ComeOnceWhenTheChatIsChosenTwiceOnASlowLink) {
    ask(2);
    server.hold(PAR_SELECT_FAQ_INFO);
    parent.tap("chat_faq_down").tap("chat_msg_down").tap("chat_faq_down").type("请提问", "新问题").tap("发送");
    server.release(PAR_SELECT_FAQ_INFO);
    parent.advance(1s);
    EXPECT_THAT(bubbles(), ElementsAre(">时间\n问1", ">时间\n问2", ">新问题"));
}

TEST_F(Questions, AreNeitherRepeatedNorSkippedAfterOneWasSent) {
    ask(35);
    openChat();
    const auto fetchOlder = [&] { parent.tap("chat_msg_down").tap("chat_faq_down").advance(1s); };
    parent.type("请提问", "甲").tap("发送");
    fetchOlder();

    // This page is asked for before the server has the question, and answered after.
    server.hold(SEND_FAQ);
    parent.type("请提问", "乙").tap("发送");
    fetchOlder();
    server.release(SEND_FAQ);
    parent.advance(1s);
    fetchOlder();

    QStringList expected;
    for (int number = 1; number <= 35; ++number)
        expected += ">时间\n问" + QString::number(number);
    EXPECT_THAT(bubbles(), ElementsAreArray(expected << ">甲"
                                                     << ">乙"));
}

TEST_F(Questions, ShowWhatWasSentNotWhatWasTypedSince) {
    ask(10);
    openChat();
    parent.type("请提问", "  ").tap("发送");
    EXPECT_THAT(server.requests(SEND_FAQ), IsEmpty());

    server.hold(SEND_FAQ);
    parent.type("  ", "周末也要学吗？").pressKey(Qt::Key_Return).type("还有");
    server.release(SEND_FAQ);
    parent.advance(1s);
    EXPECT_THAT(server.lastParameters(SEND_FAQ),
                ElementsAre(School::ONLY_CHILD_ID, "家长提问", "0", "H", "周末也要学吗？"));
    EXPECT_THAT(parent.texts(), IsSupersetOf({"周末也要学吗？", "请提问"}));
}

TEST_F(Questions, AreSentAsTheInputShowsWhatWasPasted) {
    openChat();
    const struct {
        QString pasted;
        QString sent;
        QString hint;
    } cases[] = {
        {"明天几点上课？😀", "明天几点上课？", "已略去表情符号：无法发送"},
        {"hello😀world", "helloworld", "已略去表情符号：无法发送"},
        {QString("周末") + QChar(0) + "也\x1b要\x01学\x7f吗", "周末也要学吗", "已略去不可见字符"},
        {"几点\n下课", "几点下课", "已略去换行：只能输入一行"},
    };
    for (const auto& [pasted, sent, hint] : cases) {
        parent.tap("请提问").paste(pasted);
        EXPECT_THAT(parent.texts(), IsSupersetOf({sent, hint}));
        parent.tap("发送").advance(3s);
        EXPECT_EQ(server.lastParameters(SEND_FAQ).value(4), sent);
        EXPECT_EQ(bubbles().value(bubbles().size() - 1), ">" + sent);
    }
}

TEST_F(Questions, ShowASentQuestionOnceThoughItsConfirmationComesWithRows) {
    server.on(SEND_FAQ, standin::Answer::rows({{"x"}, {"y"}}));
    openChat();
    parent.type("请提问", "几点上课").tap("发送").advance(1s);
    EXPECT_THAT(bubbles(), ElementsAre(">几点上课"));
}

TEST_F(Questions, StayInTheInputWhenSendingFails) {
    openChat();
    parent.type("请提问", "在吗");
    for (const auto fault : {Fault::ErrorStatus, Fault::OneByteError}) {
        server.failNext(SEND_FAQ, fault);
        parent.tap("发送").advance(1s);
        EXPECT_THAT(parent.toasts(), Contains("发送失败"));
        EXPECT_THAT(bubbles(), IsEmpty());
        EXPECT_EQ(parent.the<TextInput>().text(), "在吗");
    }
}

} // namespace
} // namespace tendrel
