#include "shared/names/CmdStr.h"
#include "support/BrokenAnswers.h"
#include "support/Parent.h"

namespace tendrel {
namespace {

struct LoginTimes : AppTest {
    LoginTimes() { parent.signIn(School::SUPER_USER_PHONE).open(Screens::TIME_LIMIT); }

    QStringList set() {
        parent.tap("设置时间控制");
        return parent.toasts();
    }
};

TEST_F(LoginTimes, AreReadChangedAndWritten) {
    parent.type("ID", "x1").tap("查看时间控制");
    EXPECT_THAT(server.requests(CmdStr::GET_T_LIMIT_SET), IsEmpty());

    parent.type("x1", "1001").tap("查看时间控制").type("210000", "20300099");
    server.on(CmdStr::GET_T_LIMIT_SET, standin::Answer::single({"1", "2", "3", "4"}, "100"));
    parent.tap("查看时间控制");
    EXPECT_THAT(set(), ElementsAre("设置成功"));
    EXPECT_THAT(server.lastParameters(CmdStr::SET_TIME_LIMIT),
                ElementsAre("1001", "170000", "203000", "080000", "213000"));

    for (const auto fault : {Fault::ErrorStatus, Fault::OneByteError}) {
        server.failNext(CmdStr::SET_TIME_LIMIT, fault);
        EXPECT_THAT(set(), AllOf(Contains("设置失败"), Not(Contains("设置成功"))));
    }
}

TEST_F(LoginTimes, AreNotReportedAsSetWhenTheAnswerBreaksOffAfterARow) {
    for (const QString prompt : {"平日开始时间", "平日结束时间", "假期开始时间", "假期结束时间"})
        parent.type(prompt, "170000");
    server.on(CmdStr::SET_TIME_LIMIT, standin::Answer::rows({{"x"}}));
    for (const auto& [broken, told] : {std::pair{AFTER_ROWS[0], "设置失败"}, {AFTER_ROWS[1], CHANGE_NOT_KNOWN}}) {
        broken.plan(server, CmdStr::SET_TIME_LIMIT);
        parent.tap("设置时间控制").advance(broken.lasts);
        EXPECT_THAT(parent.toasts(), AllOf(Contains(told), Not(Contains("设置成功"))));
    }
}

TEST_F(LoginTimes, AreReadAgainWhenTheAnswerToTheirChangeWasLost) {
    parent.type("ID", "1001").tap("查看时间控制");
    server.on(CmdStr::GET_T_LIMIT_SET, standin::Answer::single({"1", "2", "3", "4"}));
    server.on(CmdStr::SET_TIME_LIMIT, standin::Answer::rows({{"x"}}));
    AFTER_ROWS[1].plan(server, CmdStr::SET_TIME_LIMIT);
    parent.tap("设置时间控制").advance(AFTER_ROWS[1].lasts + 5s);
    EXPECT_THAT(parent.toasts(), Contains(CHANGE_NOT_KNOWN));
    EXPECT_THAT(parent.texts(), IsSupersetOf({"1", "2", "3", "4"}));
}

TEST_F(LoginTimes, WriteBackNoTimeThatAnInputCut) {
    server.on(CmdStr::GET_T_LIMIT_SET, standin::Answer::single({"170000", "2100009", "080000", "213000"}));
    parent.type("ID", "1001").tap("查看时间控制");
    EXPECT_THAT(parent.texts(), Contains("已略去超出的1个字：最多6个字"));
    EXPECT_THAT(set(), ElementsAre("请输入合法时间格式（必须6位数字）"));
    EXPECT_THAT(server.requests(CmdStr::SET_TIME_LIMIT), IsEmpty());

    parent.type("210000", "220000");
    EXPECT_THAT(set(), ElementsAre("设置成功"));
    EXPECT_THAT(server.lastParameters(CmdStr::SET_TIME_LIMIT),
                ElementsAre("1001", "170000", "220000", "080000", "213000"));
}

TEST_F(LoginTimes, NeedSixCharactersEachButNoId) {
    parent.type("平日开始时间", "170000").type("平日结束时间", "210000").type("假期开始时间", "abcdef");
    for (const QString time : {"21300", "      "}) {
        parent.type("假期结束时间", time);
        EXPECT_THAT(set(), ElementsAre("请输入合法时间格式（必须6位数字）"));
        parent.type(time, "");
    }
    EXPECT_THAT(server.requests(CmdStr::SET_TIME_LIMIT), IsEmpty());

    parent.type("假期结束时间", "213000").tap("设置时间控制");
    EXPECT_THAT(server.lastParameters(CmdStr::SET_TIME_LIMIT), ElementsAre("", "170000", "210000", "abcdef", "213000"));
}

} // namespace
} // namespace tendrel
