#include "app/state/MyTools.h"
#include "server/commands/PadPasswords.h"
#include "support/BrokenAnswers.h"
#include "support/Parent.h"

namespace tendrel {
namespace {

struct PadPassword : AppTest {
    PadPassword() { parent.signIn(); }
    // A reference into the server's own state, so it shows every later change without being
    // fetched again.
    const std::map<QString, QString>& passwords = server.state<standin::PadPasswords>().byCode;
};

TEST_F(PadPassword, IsTypedMaskedAndSentAndLeadsBackToTheOpener) {
    // The dash and 好 are dropped while typing: "ab-c好123" becomes "abc123", which is six dots on
    // screen and six characters at the server.
    parent.open(Screens::MODIFY_PAD_PSW, Screens::BackTo{&Screens::TASK_DO_INF}).type("新密码1", "ab-c好123");
    EXPECT_THAT(parent.texts(), Contains("••••••"));

    parent.tap("确认");
    EXPECT_THAT(passwords, ElementsAre(Pair(MyTools::myChild.operCode, "abc123")));
    EXPECT_THAT(parent.toasts(), ElementsAre("成功修改密码"));
    EXPECT_EQ(parent.screen(), "TaskDoInfScreen");

    parent.open(Screens::MODIFY_PAD_PSW).back();
    EXPECT_EQ(parent.screen(), "MainMenuScreen");
}

TEST_F(PadPassword, SaysWhatItLeavesOutOfWhatIsTypedOrPasted) {
    parent.open(Screens::MODIFY_PAD_PSW).type("新密码1", "abc-123!");
    EXPECT_THAT(parent.texts(), IsSupersetOf({"••••••", "已略去2个字符：只能输入字母和数字"}));

    parent.advance(3s);
    // The field is found by the text it shows, here the six dots. Of the seven pasted characters
    // only the line break is left out.
    parent.type("••••••", "").paste("abc123\n");
    EXPECT_THAT(parent.texts(), IsSupersetOf({"••••••", "已略去1个字符：只能输入字母和数字"}));
    parent.tap("确认");
    EXPECT_THAT(passwords, ElementsAre(Pair(MyTools::myChild.operCode, "abc123")));
}

TEST_F(PadPassword, IsRefusedWhenTooShortOrWithoutAStudent) {
    parent.open(Screens::MODIFY_PAD_PSW).type("新密码1", "abc12").tap("确认");
    EXPECT_THAT(parent.toasts(), ElementsAre("请输入至少6位数密码"));
    MyTools::myChild.operCode.clear();
    parent.open(Screens::MAIN_MENU).open(Screens::MODIFY_PAD_PSW).type("新密码1", "abc123").tap("确认");
    EXPECT_THAT(parent.toasts(), ElementsAre("找不到学生的登录名，无法修改密码"));
    MyTools::myChild.operId.clear();
    parent.open(Screens::MAIN_MENU).open(Screens::MODIFY_PAD_PSW).type("新密码1", "abc123").tap("确认");
    EXPECT_THAT(parent.toasts(), Contains("请输入ID号"));
    EXPECT_THAT(server.requests(TendrelCmdStr::SET_PWD_FORCE), IsEmpty());
}

TEST_F(PadPassword, IsNotReportedAsChangedWhenTheServerFails) {
    parent.open(Screens::MODIFY_PAD_PSW).type("新密码1", "abc123");
    // The password is typed once, before the loop, so the second tap relies on the first failure
    // leaving it in the field.
    for (const auto fault : {Fault::ErrorStatus, Fault::OneByteError}) {
        server.failNext(TendrelCmdStr::SET_PWD_FORCE, fault);
        parent.tap("确认");
        EXPECT_THAT(parent.toasts(), AllOf(Contains("密码修改失败"), Not(Contains("成功修改密码"))));
        EXPECT_EQ(parent.screen(), "ModifyPadPswScreen");
    }
}

TEST_F(PadPassword, IsNotReportedAsChangedNorAsFailedWhenItsAnswerWasLost) {
    const struct {
        BrokenAnswer broken;
        const char* told;
        const char* notTold;
    } cases[] = {
        {AFTER_ROWS[0], "密码修改失败", CHANGE_NOT_KNOWN},
        {AFTER_ROWS[1], CHANGE_NOT_KNOWN, "密码修改失败"},
        {{Fault::Close, 2, 10s}, CHANGE_NOT_KNOWN, "密码修改失败"},
    };
    answerAsARow(server, TendrelCmdStr::SET_PWD_FORCE);
    parent.open(Screens::MODIFY_PAD_PSW).type("新密码1", "abc123");
    for (const auto& [broken, told, notTold] : cases) {
        SCOPED_TRACE(broken.describe().toStdString());
        broken.plan(server, TendrelCmdStr::SET_PWD_FORCE);
        parent.tap("确认").advance(broken.lasts);
        EXPECT_THAT(parent.toasts(), AllOf(Contains(told), Not(Contains(notTold)), Not(Contains("成功修改密码"))));
        EXPECT_EQ(parent.screen(), "ModifyPadPswScreen");
    }
    // The server did take the password although its answer was lost, so "failed" would have been
    // untrue.
    EXPECT_THAT(passwords, ElementsAre(Pair(MyTools::myChild.operCode, "abc123")));
}

} // namespace
} // namespace tendrel
