#include "server/commands/PadSettings.h"

#include "platform/controls/Check.h"
#include "shared/names/CmdStr.h"
#include "support/BrokenAnswers.h"
#include "support/Parent.h"

namespace tendrel {
namespace {

// The values are used as indexes: 0 and 1 are the places of the boxes among the screen's checks,
// and also of their characters in the flag string.
enum Setting { Chat, Music };

struct PadSwitches : AppTest {
    PadSwitches() { parent.signIn(); }

    // Looked up at each call, because the tests open the screen again and an earlier box may be
    // gone.
    Check& box(Setting setting) { return *parent.findAll<Check>().at(setting); }

    QString& flags = server.state<standin::PadSettings>().flags[School::ONLY_CHILD_ID];
};

TEST_F(PadSwitches, ChangeTheirOwnCharacterOfTheFlagString) {
    struct Case {
        QString before;
        Setting tapped;
        QString after;
        QString label;
    };
    // Character 0 is chat and character 1 is music; what follows is kept, as in "YNNY" to "NNNY".
    // A missing character counts as off and gaps before the tapped one are filled with N, so ""
    // becomes "NY". A small y counts as off too, so tapping chat in "yY" switches it on.
    const Case cases[] = {{"YN", Music, "YY", "学习背景音乐：开"},
                          {"YNNY", Chat, "NNNY", "平板聊天：关"},
                          {"Y", Music, "YY", "学习背景音乐：开"},
                          {"", Music, "NY", "学习背景音乐：开"},
                          {"yY", Chat, "YY", "平板聊天：开"}};
    for (const auto& [before, tapped, after, label] : cases) {
        flags = before;
        parent.open(Screens::PAD_SETTING);
        // The label must be absent first, or finding it after the tap would prove nothing.
        EXPECT_FALSE(parent.shows(label));

        parent.tap(box(tapped));
        EXPECT_EQ(flags, after);
        EXPECT_TRUE(parent.shows(label));
        EXPECT_THAT(parent.toasts(), ElementsAre("设置成功"));
        parent.back().advance(1s);
        EXPECT_EQ(parent.screen(), "MainMenuScreen");
    }
}

TEST_F(PadSwitches, TakeOneChangeAtATime) {
    server.hold(CmdStr::SET_CHAT_STAT);
    parent.open(Screens::PAD_SETTING).tap(box(Chat)).tap(box(Music)).tap(box(Chat));
    EXPECT_THAT(parent.toasts(), ElementsAre("修改提交中，请稍后", "修改提交中，请稍后"));
    // The string starts as "YNNY", so chat already shows its new state, off, while the answer is
    // held. The two refused taps changed neither box.
    EXPECT_FALSE(box(Chat).isSelected() || box(Music).isSelected());

    server.release(CmdStr::SET_CHAT_STAT);
    parent.advance(1s);
    parent.tap(box(Music));
    EXPECT_EQ(flags, "NYNY");
    // One request for chat and one for the later music tap; the refused taps were not queued.
    EXPECT_THAT(server.requests(CmdStr::SET_CHAT_STAT), SizeIs(2));
}

TEST_F(PadSwitches, FlipBackWhenTheServerFailsAndStartAgainFromTheConfirmedString) {
    parent.open(Screens::PAD_SETTING);
    for (const auto fault : {Fault::ErrorStatus, Fault::OneByteError}) {
        server.failNext(CmdStr::SET_CHAT_STAT, fault);
        parent.tap(box(Chat));
        EXPECT_THAT(parent.toasts(), AllOf(Contains("设置失败"), Not(Contains("设置成功"))));
        EXPECT_TRUE(box(Chat).isSelected() && parent.shows("平板聊天：开"));
    }
    // Only the music character may differ from the original "YNNY". Had a failed chat change been
    // kept, the result would be "NYNY".
    parent.tap(box(Music));
    EXPECT_EQ(flags, "YYNY");
}

TEST_F(PadSwitches, StayAsTheServerKeepsThemWhenTheAnswerBreaksOffAfterARow) {
    flags = "NN";
    // A server that takes nothing, and gets no further than a row.
    server.on(CmdStr::SET_CHAT_STAT, standin::Answer::rows({{"x"}}));
    parent.open(Screens::PAD_SETTING);
    for (const auto& [broken, told] : {std::pair{AFTER_ROWS[0], "设置失败"}, {AFTER_ROWS[1], CHANGE_NOT_KNOWN}}) {
        broken.plan(server, CmdStr::SET_CHAT_STAT);
        // The flags are read again once the app has logged in again.
        parent.tap(box(Chat)).advance(broken.lasts + 5s);
        EXPECT_THAT(parent.toasts(), AllOf(Contains(told), Not(Contains("设置成功"))));
        EXPECT_TRUE(!box(Chat).isSelected() && parent.shows("平板聊天：关"));
    }
    EXPECT_EQ(flags, "NN");
}

TEST_F(PadSwitches, ShowWhatThePadHasWhenTheAnswerToAChangeWasLost) {
    // Here the server does take the change, to "YN", before its answer is lost. The screen finds
    // that out by reading the flags again.
    flags = "NN";
    answerAsARow(server, CmdStr::SET_CHAT_STAT);
    parent.open(Screens::PAD_SETTING);
    AFTER_ROWS[1].plan(server, CmdStr::SET_CHAT_STAT);
    parent.tap(box(Chat)).advance(AFTER_ROWS[1].lasts + 5s);
    EXPECT_THAT(parent.toasts(), AllOf(Contains(CHANGE_NOT_KNOWN), Not(Contains("设置失败"))));
    EXPECT_TRUE(box(Chat).isSelected() && parent.shows("平板聊天：开"));
    parent.tap(box(Music));
    // "YY" shows that the music change was built on the string read again; the old "NN" would have
    // given "NY".
    EXPECT_EQ(flags, "YY");
}

TEST_F(PadSwitches, AreDisabledWithoutAFlagString) {
    for (const auto fault : {Fault::ErrorStatus, Fault::OneByteError}) {
        server.failNext(CmdStr::QRY_CHAT_STAT, fault);
        parent.open(Screens::PAD_SETTING).tap(box(Chat)).tap(box(Music));
        EXPECT_TRUE(box(Chat).isDisabled() && box(Music).isDisabled());
        parent.tap("backBtn").advance(1s);
    }
    // An answer that arrives without a flag string disables the change just as a failed query
    // does.
    server.on(CmdStr::QRY_CHAT_STAT, standin::Answer::single());
    parent.open(Screens::PAD_SETTING).tap(box(Chat));
    EXPECT_THAT(server.requests(CmdStr::SET_CHAT_STAT), IsEmpty());
}

TEST_F(PadSwitches, WaitForTheirFlagStringWithoutHoldingThePerson) {
    server.hold(CmdStr::QRY_CHAT_STAT);
    // Within the app's wait for the answer, which would send the query again.
    parent.open(Screens::PAD_SETTING).advance(20s);
    // The settings screen opens only once its flags are there, so until then the person stays
    // where they were and can go elsewhere.
    EXPECT_EQ(parent.screen(), "TaskDoInfScreen");
    QDateTime asked = parent.now();
    parent.tap("bottom_me_up");
    EXPECT_EQ(parent.screen(), "MainMenuScreen");
    EXPECT_TRUE(parent.shows("bottom_me_down"));

    parent.open(Screens::PAD_SETTING).advance(5s);
    asked = parent.now();
    parent.back();
    EXPECT_EQ(parent.screen(), "MainMenuScreen");
    // Going back takes effect within a second although the query is still unanswered.
    EXPECT_LT(asked.msecsTo(parent.now()), 1000);

    // The query of the screen given up first gave way to the second one's, and neither screen opens.
    server.release(CmdStr::QRY_CHAT_STAT);
    parent.advance(5s);
    EXPECT_EQ(parent.screen(), "MainMenuScreen");
    EXPECT_THAT(server.requests(CmdStr::QRY_CHAT_STAT), SizeIs(2));
}

} // namespace
} // namespace tendrel
