#include "server/commands/Questions.h"

#include "components/chat/ChatBox.h"
#include "platform/controls/TextInput.h"
#include "support/BrokenAnswers.h"
#include "support/Parent.h"

#include <QGuiApplication>
#include <QInputMethodEvent>

namespace tendrel {
namespace {

using namespace TendrelCmdStr;
using mycomponent::ChatBox;
using mycomponent::ChatBoxItemVO;

struct Questions : AppTest {
    Questions() {
        // Emptied before signing in, so that a test sees just the questions it adds itself.
        asked.clear();
        parent.signIn().openTab("notify");
    }

    // Each question goes in at the front, since the server keeps the newest first: ask(3) leaves
    // 问3, 问2, 问1.
    void ask(int count) {
        for (int number = 1; number <= count; ++number)
            asked.insert(asked.begin(), {"时间", "问" + QString::number(number)});
    }
    void openChat() { parent.tap("chat_faq_down").advance(1s); }
    /// Each begins with its side.
    QStringList bubbles() {
        QStringList texts;
        // "<" marks a bubble on the left, an answer, and ">" one on the right, the parent's own
        // question.
        for (const ChatBoxItemVO& bubble : parent.the<ChatBox>().dataProvider())
            texts += (bubble.direct == ChatBoxItemVO::Direct::Left ? "<" : ">") + bubble.content;
        return texts;
    }

    std::vector<standin::Question>& asked = server.state<standin::Questions>().byStudent[School::ONLY_CHILD_ID];
};

TEST_F(Questions, StandOldestFirstEachAboveItsAnswer) {
    // "@&#" parts a question from its answer. An empty answer, as after 丙, gets no bubble, and
    // anything after a second mark, here 多余, is dropped.
    asked = {{"四", "丁"}, {"三", "丙@&#"}, {"二", "乙@&#答乙@&#多余"}, {"一", "甲@&#答甲"}};
    parent.tap("编辑");
    openChat();

    EXPECT_THAT(bubbles(), ElementsAre(">一\n甲", "<一\n答甲", ">二\n乙", "<二\n答乙", ">三\n丙", ">四\n丁"));
    // Opening the chat has to end the editing that was begun on the notices, so none of its
    // buttons may remain.
    EXPECT_THAT(parent.texts(), AllOf(Contains("四\n丁"), Each(Not(AnyOf("编辑", "取消", "全选")))));
    EXPECT_TRUE(parent.showsTabBar());
}

TEST_F(Questions, GrowUpwardsByAPullOrByChoosingTheChatAgain) {
    ask(35);
    openChat();
    // The first page holds 问35 down to 问26. At the top of it, a downward drag asks for the ten
    // before them.
    parent.the<ChatBox>().scrollTo(0);
    server.hold(PAR_SELECT_FAQ_INFO);
    parent.drag({160, 100}, {160, 400}).advance(2s);
    // Measured while the older page is held back. Once it is put in above, 问26 must still stand at
    // the same height, or the reader would lose their place.
    const double top = parent.the("时间\n问26").stageBounds().top();
    server.release(PAR_SELECT_FAQ_INFO);
    parent.advance(1s);
    EXPECT_NEAR(parent.the("时间\n问26").stageBounds().top(), top, 1);

    parent.tap("chat_msg_down");
    EXPECT_THAT(parent.texts(), AllOf(Contains("编辑"), Not(Contains("发送"))));
    openChat();
    // Twenty questions are already there, so the third page starts at 20 and brings 问15 to 问6.
    EXPECT_THAT(server.lastParameters(PAR_SELECT_FAQ_INFO), ElementsAre(School::ONLY_CHILD_ID, "20", "10"));
    ASSERT_EQ(bubbles().size(), 30);
    EXPECT_EQ(bubbles().front(), ">时间\n问6");
    EXPECT_TRUE(parent.shows("时间\n问35"));
}

TEST_F(Questions, KeepNoMoreOfAnAnswerThanThePageThatTheyAskedFor) {
    ask(35);
    // A server that sends every question, whatever page is asked for.
    server.on(PAR_SELECT_FAQ_INFO, [page = server.handler(PAR_SELECT_FAQ_INFO)](standin::Request request) {
        // Field 3 is the page size. The original handler was captured before this one replaced it,
        // and now answers as if 100 had been asked for.
        request.fields[3] = QByteArray::number(100);
        return page(request);
    });
    openChat();
    parent.tap("chat_msg_down");
    openChat();
    EXPECT_THAT(server.lastParameters(PAR_SELECT_FAQ_INFO), ElementsAre(School::ONLY_CHILD_ID, "10", "10"));
    // The first answer carries all 35 and the second the remaining 25, but ten of each are kept:
    // 问35 to 问26, then 问25 to 问16. The offset of 10 above shows that the surplus was not counted
    // either.
    EXPECT_EQ(bubbles().size(), 20);
    EXPECT_EQ(bubbles().front(), ">时间\n问16");
}

TEST_F(Questions, AreNotTakenFromAPageThatBreaksOff) {
    ask(15);
    for (const BrokenAnswer& broken : AFTER_ROWS) {
        broken.plan(server, PAR_SELECT_FAQ_INFO, 3);
        openChat();
        parent.advance(broken.lasts);
        // The rows that came before the break are thrown away, so the next request starts at
        // offset 0 again and no question is skipped or doubled.
        EXPECT_THAT(bubbles(), IsEmpty());
        EXPECT_TRUE(parent.shows("加载失败，请下拉重试"));
        parent.tap("chat_msg_down");
    }
    openChat();
    EXPECT_FALSE(parent.shows("加载失败，请下拉重试"));
    EXPECT_THAT(server.lastParameters(PAR_SELECT_FAQ_INFO), ElementsAre(School::ONLY_CHILD_ID, "0", "10"));
    EXPECT_EQ(bubbles().size(), 10);
}

TEST_F(Questions, ComeOnceWhenTheChatIsChosenTwiceOnASlowLink) {
    ask(2);
    server.hold(PAR_SELECT_FAQ_INFO);
    // The chat is chosen, left and chosen again while its first page is still out, and a question
    // is sent on top of that. Each question may still appear only once, with the new one last.
    parent.tap("chat_faq_down").tap("chat_msg_down").tap("chat_faq_down").type("请提问", "新问题").tap("发送");
    server.release(PAR_SELECT_FAQ_INFO);
    parent.advance(1s);
    EXPECT_THAT(bubbles(), ElementsAre(">时间\n问1", ">时间\n问2", ">新问题"));
}

TEST_F(Questions, AreNeitherRepeatedNorSkippedAfterOneWasSent) {
    ask(35);
    openChat();
    // Leaving the chat and choosing it again fetches the next older page.
    const auto fetchOlder = [&] { parent.tap("chat_msg_down").tap("chat_faq_down").advance(1s); };
    // A sent question moves every older one down a place on the server: 问26, at index 9 before, is
    // at index 10 after. A page asked for from 10 would therefore repeat it.
    parent.type("请提问", "甲").tap("发送");
    fetchOlder();

    // This page is asked for before the server has the question, and answered after.
    server.hold(SEND_FAQ);
    parent.type("请提问", "乙").tap("发送");
    fetchOlder();
    server.release(SEND_FAQ);
    parent.advance(1s);
    // Ten questions came on opening, and three more pages are enough for the other 25.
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
    // Blanks alone are not a question, so nothing is sent and they stay in the input, where the
    // next step finds the field by them.
    parent.type("请提问", "  ").tap("发送");
    EXPECT_THAT(server.requests(SEND_FAQ), IsEmpty());

    server.hold(SEND_FAQ);
    parent.type("  ", "周末也要学吗？").pressKey(Qt::Key_Return).type("还有");
    server.release(SEND_FAQ);
    parent.advance(1s);
    EXPECT_THAT(server.lastParameters(SEND_FAQ),
                ElementsAre(School::ONLY_CHILD_ID, "家长提问", "0", "H", "周末也要学吗？"));
    EXPECT_THAT(parent.texts(), Contains("周末也要学吗？"));
    // Only the sent text is taken out; what was typed while it was on its way stays.
    EXPECT_EQ(parent.the<TextInput>().text(), "还有");
}

// One case: `sent` is typed and sent, `type` runs while the answer is held, and `left` is what the
// input must hold after the answer.
struct TypedMeanwhile {
    const char* what;
    QString sent;
    std::function<void(Parent&)> type;
    QString left;
};

TEST_F(Questions, LeaveInTheInputWhatWasTypedWhileTheQuestionWasOnItsWay) {
    // The keys move the caret or delete before the text is typed, so the text lands where they
    // lead. Both are captured by copy because the returned function outlives this call.
    const auto keys = [](std::vector<Qt::Key> keys, QString text = {}) {
        return [=](Parent& parent) {
            for (const Qt::Key key : keys)
                parent.pressKey(key);
            parent.type(text);
        };
    };
    const auto cleared = [](QString text) {
        return [=](Parent& parent) {
            parent.pressKey(Qt::Key_A, Qt::ControlModifier).pressKey(Qt::Key_Backspace).type(text);
        };
    };
    const QString question = "周末也要学吗？";
    // The sent text is removed once, and only where it still stands as it was sent. "先问：周末也要学吗？"
    // leaves "先问：", but a 不 typed inside makes it another text, which stays whole. A text typed
    // after clearing the input stays even if it contains the sent one: "look" keeps its "ok". In
    // the last case 还有 is sent as a second question, so only 吗 is left.
    const TypedMeanwhile cases[] = {
        {"nothing", question, keys({}), ""},
        {"after it", question, keys({}, "还有"), "还有"},
        {"before it", question, keys({Qt::Key_Home}, "先问："), "先问："},
        {"inside it, which makes it another question", question,
         keys({Qt::Key_Home, Qt::Key_Right, Qt::Key_Right}, "不"), "周末不也要学吗？"},
        {"it again", question, keys({}, question), question},
        {"nothing, having cleared it", question,
         keys({Qt::Key_Home, Qt::Key_Delete, Qt::Key_Delete, Qt::Key_Delete, Qt::Key_Delete, Qt::Key_Delete,
               Qt::Key_Delete, Qt::Key_Delete}),
         ""},
        {"a word that holds it, having cleared it", "ok", cleared("look"), "look"},
        {"a question that begins with it, having cleared it", "你好abc", cleared("你好abc老师"), "你好abc老师"},
        {"more, which went too", question,
         [](Parent& parent) { parent.type("还有").pressKey(Qt::Key_Return).type("吗"); }, "吗"},
    };
    openChat();
    auto& input = parent.the<TextInput>();
    for (const TypedMeanwhile& meanwhile : cases) {
        SCOPED_TRACE(meanwhile.what);
        server.hold(SEND_FAQ);
        // Empties the input of what the previous case left, so that just this case's question is
        // sent.
        parent.tap(input).pressKey(Qt::Key_A, Qt::ControlModifier).pressKey(Qt::Key_Backspace);
        parent.type(meanwhile.sent).pressKey(Qt::Key_Return);
        meanwhile.type(parent);
        server.release(SEND_FAQ);
        parent.advance(1s);
        EXPECT_EQ(input.text(), meanwhile.left);
        EXPECT_THAT(bubbles(), Contains(">" + meanwhile.sent));
    }
}

TEST_F(Questions, LeaveTheSyllablesThatAreBeingComposedInTheInput) {
    openChat();
    server.hold(SEND_FAQ);
    parent.type("请提问", "几点上课").pressKey(Qt::Key_Return).type("还有");
    // "zhou" is only being composed: it is part of the visible text but not yet of the input's own
    // text.
    QInputMethodEvent composing("zhou", {});
    QGuiApplication::sendEvent(QGuiApplication::focusObject(), &composing);
    auto& input = parent.the<TextInput>();
    const QString shown = input.visibleText();
    server.release(SEND_FAQ);
    parent.advance(1s);
    // What was sent waits for them to be composed before it is taken out.
    EXPECT_EQ(input.visibleText(), shown);

    // Committing 周 ends the composition and lets the postponed removal happen: "几点上课还有周" loses
    // "几点上课".
    QInputMethodEvent commit;
    commit.setCommitString("周");
    QGuiApplication::sendEvent(QGuiApplication::focusObject(), &commit);
    EXPECT_EQ(input.text(), "还有周");
}

TEST_F(Questions, AreSentAsTheInputShowsWhatWasPasted) {
    openChat();
    // Each case pastes one kind of text that cannot be sent: emoji, control characters including a
    // null, a line break, and the joining mark. The input must already show the shortened text, so
    // that the parent sees exactly what will go out.
    const struct {
        QString pasted;
        QString sent;
        QString hint;
    } cases[] = {
        {"明天几点上课？😀", "明天几点上课？", "已略去表情符号：无法发送"},
        {"hello😀world", "helloworld", "已略去表情符号：无法发送"},
        {QString("周末") + QChar(0) + "也\x1b要\x01学\x7f吗", "周末也要学吗", "已略去不可见字符"},
        {"几点\n下课", "几点下课", "已略去换行：只能输入一行"},
        // The mark with which the server joins a question to its answer: it would come back as a staff answer.
        {"Q1@&#teacher: fee refunded", "Q1teacher: fee refunded", "已略去“@&#”：无法发送"},
    };
    for (const auto& [pasted, sent, hint] : cases) {
        parent.tap("请提问").paste(pasted);
        EXPECT_THAT(parent.texts(), IsSupersetOf({sent, hint}));
        parent.tap("发送").advance(3s);
        // Index 4 of the parameters is the text of the question.
        EXPECT_EQ(server.lastParameters(SEND_FAQ).value(4), sent);
        EXPECT_EQ(bubbles().value(bubbles().size() - 1), ">" + sent);
    }
}

TEST_F(Questions, ShowASentQuestionOnceThoughItsConfirmationComesWithRows) {
    // The rows in this confirmation are not chat content, so they may neither add bubbles nor
    // repeat the question.
    server.on(SEND_FAQ, standin::Answer::rows({{"x"}, {"y"}}));
    openChat();
    parent.type("请提问", "几点上课").tap("发送").advance(1s);
    EXPECT_THAT(bubbles(), ElementsAre(">几点上课"));
}

TEST_F(Questions, StayInTheInputWhenSendingFailsOrItsAnswerIsLost) {
    openChat();
    parent.type("请提问", "在吗");
    // The text is typed once, before the loop; each new attempt depends on the failure before it
    // having left the text in the input.
    for (const auto fault : {Fault::ErrorStatus, Fault::OneByteError}) {
        server.failNext(SEND_FAQ, fault);
        parent.tap("发送").advance(1s);
        EXPECT_THAT(parent.toasts(), Contains("发送失败"));
        EXPECT_THAT(bubbles(), IsEmpty());
        EXPECT_EQ(parent.the<TextInput>().text(), "在吗");
    }
    answerAsARow(server, SEND_FAQ);
    AFTER_ROWS[1].plan(server, SEND_FAQ);
    parent.tap("发送").advance(AFTER_ROWS[1].lasts);
    // With the answer lost, the question may have arrived or not. The text stays so that the
    // parent can decide whether to send it again.
    EXPECT_THAT(parent.toasts(), AllOf(Contains(CHANGE_NOT_KNOWN), Not(Contains("发送失败"))));
    EXPECT_EQ(parent.the<TextInput>().text(), "在吗");
}

} // namespace
} // namespace tendrel
