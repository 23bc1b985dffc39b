#include "app/screens/account/admin/GameTimeRow.h"
#include "app/state/AppStores.h"
#include "platform/controls/ScrollContainer.h"
#include "server/commands/PadPasswords.h"
#include "server/commands/PadSettings.h"
#include "server/commands/Wallets.h"
#include "shared/names/CmdStr.h"
#include "support/BrokenAnswers.h"
#include "support/Parent.h"

namespace tendrel {
namespace {

using standin::Answer;

constexpr auto GAME_TIME = "返还游戏时间、金币";
constexpr auto RETURNED = "成功返还：25 分钟、 25 个金币";

struct BackOffice : AppTest {
    BackOffice() {
        parent.signIn(School::SUPER_USER_PHONE);
        server.forgetRequests();
    }

    /// Scrolls the row with that button into view.
    DisplayObject& row(const QString& label) {
        for (const double position : {0, 300, 1000}) {
            parent.the<ScrollContainer>().scrollTo(position);
            for (Button* button : parent.findAll<Button>())
                if (button->label() == label && button->stageBounds().top() > 55 &&
                    button->stageBounds().bottom() < 550)
                    return *button->parentObject();
        }
        throw Error("No row has the button " + label);
    }

    std::vector<TextInput*> inputs(const QString& label) {
        std::vector<TextInput*> found;
        for (DisplayObject* part : row(label).childObjects())
            if (auto* input = dynamic_cast<TextInput*>(part))
                found.push_back(input);
        return found;
    }
    QString lastInputText(const QString& label) {
        const auto found = inputs(label);
        if (found.empty())
            throw Error("The row of " + label + " has no input");
        return found.back()->text();
    }

    /// Types the texts into the row's inputs, from the one at `first` on.
    void fill(const QString& label, const QStringList& texts, int first = 0) {
        const auto fields = inputs(label);
        for (int index = 0; index < texts.size(); ++index) {
            parent.tap(*fields.at(first + index)).pressKey(Qt::Key_A, Qt::ControlModifier).pressKey(Qt::Key_Backspace);
            parent.type(texts[index]);
        }
    }

    /// Pastes the text into the row's input at `index`, in place of what it held.
    void paste(const QString& label, int index, const QString& text) {
        parent.tap(*inputs(label).at(index)).pressKey(Qt::Key_A, Qt::ControlModifier).pressKey(Qt::Key_Backspace);
        parent.paste(text);
    }

    /// Fills the row's inputs and taps its button. Gives the toasts that follow.
    QStringList use(const QString& label, const QStringList& texts = {}) {
        fill(label, texts);
        parent.tap(label).advance(1s);
        return parent.toasts();
    }

    QStringList release(const QString& command) {
        server.release(command);
        parent.advance(1s);
        return parent.toasts();
    }

    /// Reads the student's diamonds, and writes one more.
    QStringList writeDiamonds() {
        use("查询钻石", {"1001"});
        fill("修改", {QString::number(toInt(lastInputText("修改")) + 1)}, 1);
        return use("修改");
    }

    QStringList returnGameTime() {
        sendRequest(Intent::Ask, GameTimeRow::GET_ALL_YULE_INFO, {TendrelCmdStr::QRY_ELNARGS_INFO, "1001"});
        parent.advance(2s);
        return parent.toasts();
    }

    /// A student who played 25 minutes today and has 100 coins.
    void playedToday() {
        server.on(TendrelCmdStr::QRY_ELNARGS_INFO,
                  Answer::rows({{"1001", "00.G", "3", "d1", "d2", "d3", "d4", 25, 60, "20250416-180000"}}));
        wallet("1001").coins = 100;
        fill(GAME_TIME, {"1001"});
    }

    void answerAsARow(const QString& command) { tendrel::answerAsARow(server, command); }

    /// Spoils the command's next answer, and lets the app give up on it.
    /// What a spoiled answer shows, once the app has given up on it: a silence, a re-login and the resend's silence
    /// take about a minute.
    QStringList outcome(QStringList toasts) {
        parent.advance(2min);
        return toasts + parent.toasts();
    }

    /// Says that the row told of the spoiled answer once: with the server's message where it refused with one, and
    /// otherwise with the row's own text.
    static void expectToldOnce(const QStringList& toasts, const BrokenAnswer& spoiled, const QString& own) {
        const bool isExplained = spoiled.fault == Fault::ErrorStatus;
        EXPECT_EQ(toasts.count(isExplained ? Answer::FAULT_MESSAGE : own), 1)
            << qPrintable(toasts.join(" / ")) << qPrintable(spoiled.describe());
        if (isExplained) {
            EXPECT_THAT(toasts, Not(Contains(own))) << qPrintable(spoiled.describe());
        }
    }

    standin::Wallets::Wallet& wallet(const QString& id) { return server.state<standin::Wallets>().byId.at(id); }
};

TEST_F(BackOffice, HasNoTabBarAndIsLeftOnlyByLoggingOut) {
    EXPECT_FALSE(parent.showsTabBar());
    parent.back();
    EXPECT_THAT(use("登录时间控制"), IsEmpty());
    EXPECT_THAT(use(GAME_TIME, {"1001"}), ElementsAre("还用不了O..."));
    EXPECT_EQ(parent.screen(), "SuperUserScreen");
    EXPECT_THAT(server.commands(), IsEmpty());

    use("退出登录");
    EXPECT_TRUE(parent.shows("loginBtn"));
    EXPECT_EQ(appSettings().getValue(TendrelConfigProxy::AUTO_LOGIN), "0");
}

TEST_F(BackOffice, SaysWhatATapOnARowLacks) {
    const struct {
        QString label;
        QStringList texts;
        QString refusal;
    } cases[] = {
        {"今天任务情况", {" "}, "请输入ID号"},
        {"查询学生", {" "}, "请输入ID或姓名"},
        {"上传日志", {"x1"}, "请输入ID号"},
        {"任务日志", {"x1"}, "请输入ID号"},
        {"强制修改密码", {"x1", "ab"}, "请输入ID号"},
        {"强制修改密码", {"1001", " "}, "请输入密码"},
        {"修改下载开关", {" ", "1002"}, "请输入正确的开关符号：Y/N"},
        {"查询钻石", {"x1"}, "请输入ID号"},
        {"修改聊天", {"", "YY"}, "请输入ID号"},
    };
    for (const auto& [label, texts, refusal] : cases)
        EXPECT_THAT(use(label, texts), ElementsAre(refusal)) << qPrintable(label);
    EXPECT_THAT(server.commands(), IsEmpty());
    EXPECT_EQ(parent.screen(), "SuperUserScreen");
}

TEST_F(BackOffice, WritesTheValveButNoEmptyListOfExemptStudents) {
    EXPECT_THAT(use("修改下载开关", {"Y", " "}), ElementsAre("下载名单为空：名单未修改", "下载开关修改成功： Y"));
    EXPECT_THAT(server.requests(TendrelCmdStr::UPDATE_SYS_PARAM), SizeIs(1));
    EXPECT_THAT(use("修改下载开关", {"Y", ""}), ElementsAre("下载名单为空：名单未修改"));
    EXPECT_THAT(server.requests(TendrelCmdStr::UPDATE_SYS_PARAM), SizeIs(1));
}

TEST_F(BackOffice, OpensTodaysTasksOfAnyStudentAndComesBackOnASwipe) {
    // The third is on leave. This mode knows no login code, so neither the header nor the leave panel names one.
    for (const auto& [id, name] : {std::pair{"1003", "李思琪"}, {"1002", "李思远"}, {"1005", "陈雨桐"}}) {
        MyTools::myChild.operCode = "wangxm";
        use("今天任务情况", {id});
        EXPECT_THAT(server.lastParameters(CmdStr::SELECT_STUDENT), ElementsAre("", id));
        EXPECT_EQ(parent.screen(), "TaskDoInfScreen");
        EXPECT_EQ(MyTools::myChild, (ChildVO{.operId = id, .realName = name}));
        EXPECT_TRUE(parent.shows(QString("学习ID:") + id));
        EXPECT_THAT(parent.texts().filter("登录账号"), IsEmpty());

        parent.drag({20, 300}, {300, 300}).advance(2s);
        EXPECT_EQ(parent.screen(), "SuperUserScreen");
    }
}

TEST_F(BackOffice, OpensNoScreenForAStudentWhoCouldNotBeFound) {
    use("今天任务情况", {"1003"});
    parent.drag({20, 300}, {300, 300}).advance(2s);
    for (const auto& [label, id] : {std::pair{"今天任务情况", "9999"}, {"今天任务情况", "abc"}, {"任务日志", "9999"}}) {
        EXPECT_THAT(use(label, {id}), ElementsAre("学生不存在")) << label;
        EXPECT_EQ(parent.screen(), "SuperUserScreen");
    }
    for (const BrokenAnswer& spoiled : SPOILED) {
        spoiled.plan(server, CmdStr::SELECT_STUDENT);
        expectToldOnce(outcome(use("今天任务情况", {"1002"})), spoiled, "查询学生失败");
        EXPECT_EQ(parent.screen(), "SuperUserScreen");
    }
    EXPECT_EQ(MyTools::myChild, (ChildVO{.operId = "1003", .realName = "李思琪"}));
}

TEST_F(BackOffice, NamesTheStudentWhoWasAskedForLast) {
    server.hold(CmdStr::SELECT_STUDENT);
    use("今天任务情况", {"1001"});
    use("今天任务情况", {"1002"});
    release(CmdStr::SELECT_STUDENT);
    EXPECT_EQ(MyTools::myChild, (ChildVO{.operId = "1002", .realName = "李思远"}));
}

TEST_F(BackOffice, OpensTheTaskLogOfTheTypedStudentAndComesBackOnASwipe) {
    use("任务日志", {"1002"});
    EXPECT_EQ(parent.screen(), "UserLoginInfScreen");
    parent.drag({20, 300}, {300, 300}).advance(1s);
    EXPECT_EQ(parent.screen(), "SuperUserScreen");
}

TEST_F(BackOffice, SearchesByIdOrByName) {
    EXPECT_THAT(use("查询学生", {"小明"}),
                ElementsAre("\nID: 1001   wangxm   王小明   正常\n\nID: 1006   zhangxm   张小明   观察\n\n"));
    EXPECT_THAT(server.lastParameters(CmdStr::SEARCH_STUDENT), ElementsAre("*", "*", "*", "小明", "*"));

    EXPECT_THAT(use("查询学生", {"12ab"}), ElementsAre("没有找到学生：12ab"));
    EXPECT_THAT(server.lastParameters(CmdStr::SEARCH_STUDENT), ElementsAre("12ab", "*", "*", "*", "*"));

    server.school().find("1007")->state = "Q";
    EXPECT_THAT(use("查询学生", {"1007"}), ElementsAre("\nID: 1007   liuzh   刘子涵   Q\n\n"));
}

TEST_F(BackOffice, SwitchesTheLogUploadAndWritesThePadFlags) {
    EXPECT_THAT(use("上传日志", {"1002"}), ElementsAre("成功设置： 1002 上传日志！"));
    EXPECT_THAT(server.lastParameters(CmdStr::CHG_LOG_STAT), ElementsAre("1002", "2"));
    parent.tap("系统");
    use("上传日志");
    EXPECT_THAT(server.lastParameters(CmdStr::CHG_LOG_STAT), ElementsAre("1002", "1"));

    EXPECT_THAT(use("修改聊天", {"1002", "NY"}), ElementsAre("聊天状态修改成功！"));
    EXPECT_EQ(server.state<standin::PadSettings>().flags["1002"], "NY");
}

TEST_F(BackOffice, SendsACorrectionThatIsMadeWhileTheAnswerIsSlowInItsTurnAndADoubleTapOnce) {
    const auto sent = [this](const QString& command, int field) {
        QStringList values;
        for (const auto& request : server.requests(command))
            values.append(request.text(field));
        return values;
    };
    server.hold(CmdStr::SET_CHAT_STAT);
    use("修改聊天", {"1002", "YN"});
    use("修改聊天", {"1002", "NN"});
    use("修改聊天", {"1002", "YN"});
    release(CmdStr::SET_CHAT_STAT);
    EXPECT_THAT(sent(CmdStr::SET_CHAT_STAT, 2), ElementsAre("YN", "NN", "YN"));
    EXPECT_EQ(server.state<standin::PadSettings>().flags["1002"], "YN");

    server.hold(CmdStr::CHG_LOG_STAT);
    use("上传日志", {"1002"});
    parent.tap("系统");
    use("上传日志");
    parent.tap("桌面");
    const QPointF button = parent.find("上传日志")->stageBounds().center();
    parent.tapAt(button).advance(120ms);
    parent.tapAt(button).advance(1s);
    EXPECT_THAT(release(CmdStr::CHG_LOG_STAT), Each("成功设置： 1002 上传日志！"));
    EXPECT_THAT(sent(CmdStr::CHG_LOG_STAT, 2), ElementsAre("2", "1", "2"));
}

TEST_F(BackOffice, ForcesAPasswordOnlyOnTheStudentWithTheTypedId) {
    const auto& passwords = server.state<standin::PadPasswords>().byCode;
    EXPECT_THAT(use("强制修改密码", {"100", "abc123"}), ElementsAre("没有找到学生：100"));
    EXPECT_THAT(passwords, IsEmpty());
    EXPECT_THAT(parent.texts(), AllOf(Contains("••••••"), Not(Contains("abc123"))));

    server.school().students.front().id = "10021";
    server.hold(CmdStr::SEARCH_STUDENT);
    use("强制修改密码", {"1002", "abc123"});
    fill("强制修改密码", {"10021", "other"});
    EXPECT_THAT(release(CmdStr::SEARCH_STUDENT), ElementsAre("强制修改密码成功"));
    EXPECT_THAT(passwords, ElementsAre(Pair("lisy", "abc123")));
}

TEST_F(BackOffice, ForcesAPasswordOnceThoughItsButtonIsTappedAgainWhileItRuns) {
    for (const QString held : {CmdStr::SEARCH_STUDENT, TendrelCmdStr::SET_PWD_FORCE}) {
        SCOPED_TRACE(held.toStdString());
        server.forgetRequests();
        server.hold(held);
        use("强制修改密码", {"1001", "abc123"});
        parent.tap("强制修改密码").advance(1s);
        EXPECT_THAT(release(held), ElementsAre("强制修改密码成功"));
        EXPECT_THAT(server.requests(CmdStr::SEARCH_STUDENT), SizeIs(1));
        EXPECT_THAT(server.requests(TendrelCmdStr::SET_PWD_FORCE), SizeIs(1));
    }
    parent.tap("强制修改密码").advance(1s);
    EXPECT_THAT(server.requests(TendrelCmdStr::SET_PWD_FORCE), SizeIs(2));
}

TEST_F(BackOffice, ForcesAPasswordThatWasCorrectedWhileTheFirstRanAfterIt) {
    const auto& passwords = server.state<standin::PadPasswords>().byCode;
    const struct {
        QStringList taps;
        int sets;
        const char* last;
    } cases[] = {
        {{"abc123", "xyz789"}, 2, "xyz789"},
        {{"abc123", "xyz789", "abc123"}, 1, "abc123"},
        {{"abc123", "xyz789", "qrs456"}, 2, "qrs456"},
    };
    for (const auto& [taps, sets, last] : cases) {
        SCOPED_TRACE(taps.join(", ").toStdString());
        server.forgetRequests();
        server.hold(CmdStr::SEARCH_STUDENT);
        for (const QString& password : taps)
            use("强制修改密码", {"1001", password});
        release(CmdStr::SEARCH_STUDENT);
        parent.advance(1s);
        EXPECT_THAT(server.requests(TendrelCmdStr::SET_PWD_FORCE), SizeIs(sets));
        EXPECT_EQ(passwords.begin()->second, last);
    }
}

TEST_F(BackOffice, ForcesAPasswordOnceOnADoubleTapThatItsAnswersOutran) {
    fill("强制修改密码", {"1001", "abc123"});
    const QPointF button = parent.the("强制修改密码").stageBounds().center();
    parent.tapAt(button).advance(120ms);
    parent.tapAt(button).advance(1s);
    EXPECT_THAT(parent.toasts(), ElementsAre("强制修改密码成功"));
    EXPECT_THAT(server.requests(CmdStr::SEARCH_STUDENT), SizeIs(1));
    EXPECT_THAT(server.requests(TendrelCmdStr::SET_PWD_FORCE), SizeIs(1));
}

TEST_F(BackOffice, WritesOnlyWhatChangedOfTheValveAndItsList) {
    EXPECT_THAT(use("修改下载开关"), ElementsAre("下载开关和名单没有改变"));
    EXPECT_THAT(parent.texts(), IsSupersetOf({"N", "1001,1003"}));
    EXPECT_THAT(use("修改下载开关", {"y"}), ElementsAre("请输入正确的开关符号：Y/N"));
    EXPECT_THAT(server.commands(), IsEmpty());

    EXPECT_THAT(use("修改下载开关", {"Y"}), ElementsAre("下载开关修改成功： Y"));
    EXPECT_THAT(server.lastParameters(TendrelCmdStr::UPDATE_SYS_PARAM),
                ElementsAre("@SYSTEMPARAM", "S_SYSTEM_DOWNFIL", "S_SYSTEM_DOWNFIL", "Y", "更新版本阀门控制 N控制 Y开放",
                            "", "", "0", "82"));
    EXPECT_THAT(use("修改下载开关", {"Y", "1002"}), ElementsAre("下载名单修改成功： 1002"));
    EXPECT_THAT(
        server.lastParameters(TendrelCmdStr::UPDATE_SYS_PARAM),
        ElementsAre("@SYSTEMPARAM", "S_SYSTEM_STU", "S_SYSTEM_STU", "1002", "不受阀门控制学生标识", "", "", "2", "82"));

    server.failNext(TendrelCmdStr::UPDATE_SYS_PARAM, Fault::OneByteError);
    EXPECT_THAT(use("修改下载开关", {"N", "1004"}), IsSupersetOf({"下载开关修改失败", "下载名单修改成功： 1004"}));
    EXPECT_THAT(use("修改下载开关"), ElementsAre("下载开关修改成功： N"));
}

TEST_F(BackOffice, RemembersTheValveAndItsListAsTheyWereSent) {
    server.hold(TendrelCmdStr::UPDATE_SYS_PARAM);
    use("修改下载开关", {"Y", "1002"});
    fill("修改下载开关", {"N", "1004"});
    EXPECT_THAT(release(TendrelCmdStr::UPDATE_SYS_PARAM),
                ElementsAre("下载开关修改成功： Y", "下载名单修改成功： 1002"));
    EXPECT_THAT(use("修改下载开关"), ElementsAre("下载开关修改成功： N", "下载名单修改成功： 1004"));
}

TEST_F(BackOffice, WritesTheValveAndItsListAsLastTappedThoughTheyWereCorrectedWhileAWriteWasOut) {
    const struct {
        QStringList taps;
        QStringList written;
    } cases[] = {
        {{"Y 1002", "N 1002"}, {"Y", "N", "1002"}},
        {{"Y 1002", "Y 1004", "Y 1002"}, {"Y", "1004", "1002"}},
        {{"Y 1002", "Y 1002"}, {"Y", "1002"}},
        {{"N 1002", "N 1001,1003"}, {"1002", "1001,1003"}},
    };
    for (const auto& [taps, written] : cases) {
        SCOPED_TRACE(taps.join(", ").toStdString());
        use("修改下载开关", {"N", "1001,1003"});
        server.forgetRequests();
        server.hold(TendrelCmdStr::UPDATE_SYS_PARAM);
        for (const QString& tap : taps)
            use("修改下载开关", tap.split(' '));
        release(TendrelCmdStr::UPDATE_SYS_PARAM);
        QStringList values;
        for (const auto& request : server.requests(TendrelCmdStr::UPDATE_SYS_PARAM))
            values.append(request.text(4));
        EXPECT_EQ(values, written);
    }
}

TEST_F(BackOffice, DoesNotCutOffAnExemptListThatIsTooLongForItsInput) {
    server.on(TendrelCmdStr::QUERY_SYS_PARAM, Answer::rows({{"", "S_SYSTEM_STU", QString("1001,").repeated(8)}}));
    parent.open(Screens::TIME_LIMIT).open(Screens::SUPER_USER);
    EXPECT_THAT(use("修改下载开关", {"Y"}), ElementsAre("下载开关修改成功： Y"));
}

TEST_F(BackOffice, SendsWhatItsInputsShowOfAPasteAndSaysWhatTheyLeftOut) {
    const struct {
        QString label;
        QStringList typed;
        QString pasted;
        QString command;
        QStringList sent;
    } cases[] = {
        {"上传日志", {}, "\u202A1001\u202C", CmdStr::CHG_LOG_STAT, {"1001", "2"}},
        {"上传日志", {}, "10\n01", CmdStr::CHG_LOG_STAT, {"1001", "2"}},
        {"修改聊天", {"1002"}, "Y\nN", CmdStr::SET_CHAT_STAT, {"1002", "YN"}},
        {"修改聊天", {"1002"}, QString("Y") + QChar(0) + "\x1b\x01N\x7f", CmdStr::SET_CHAT_STAT, {"1002", "YN"}},
        {"强制修改密码", {"1001"}, "abc123\n", TendrelCmdStr::SET_PWD_FORCE, {"wangxm", "abc123"}},
        {"修改下载开关",
         {"N"},
         "1001,1002😀",
         TendrelCmdStr::UPDATE_SYS_PARAM,
         {"@SYSTEMPARAM", "S_SYSTEM_STU", "S_SYSTEM_STU", "1001,1002", "不受阀门控制学生标识", "", "", "2", "82"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.pasted.toStdString());
        fill(each.label, each.typed);
        paste(each.label, int(each.typed.size()), each.pasted);
        EXPECT_THAT(parent.texts(), Contains(HasText("已略去")));
        use(each.label);
        EXPECT_EQ(server.lastParameters(each.command), each.sent);
    }
}

TEST_F(BackOffice, WritesBackNoValueThatAnInputCut) {
    server.on(TendrelCmdStr::QUERY_SYS_PARAM, Answer::rows({{"", "S_SYSTEM_DOWNFIL", "Y\x01"}}));
    parent.open(Screens::TIME_LIMIT).open(Screens::SUPER_USER);
    fill("修改下载开关", {"1002"}, 1);
    EXPECT_THAT(use("修改下载开关"), ElementsAre("下载名单修改成功： 1002"));
    EXPECT_THAT(server.lastParameters(TendrelCmdStr::UPDATE_SYS_PARAM), Contains("1002"));

    server.on(CmdStr::SEL_GAME_WALLET, Answer::single({"", "", QString(40, '9')}));
    use("查询钻石", {"1001"});
    EXPECT_THAT(parent.texts(), IsSupersetOf(QStringList{QString(30, '9'), "已略去超出的10个字：最多30个字"}));
    EXPECT_THAT(use("修改"), IsEmpty());
    EXPECT_TRUE(parent.shows("查询钻石"));
    EXPECT_THAT(server.requests(CmdStr::IN_UP_GAME_WALLET), IsEmpty());
}

TEST_F(BackOffice, ReadsDiamondsBeforeItWritesThem) {
    wallet("1001").diamonds = 37;
    use("查询钻石", {"1001"});
    EXPECT_TRUE(parent.shows("37"));
    EXPECT_THAT(use("修改"), ElementsAre("钻石没有改变"));

    use("查询钻石");
    fill("修改", {"1002"});
    server.on(CmdStr::SEL_GAME_WALLET, Answer::single({"", "", "5"}, "100"));
    use("查询钻石");
    EXPECT_THAT(parent.texts(), IsSupersetOf({"查询钻石", "37"}));
    EXPECT_THAT(server.requests(CmdStr::IN_UP_GAME_WALLET), IsEmpty());
}

TEST_F(BackOffice, WritesDiamondsAndReportsAFailure) {
    wallet("1001").diamonds = 37;
    const auto write = [&] {
        use("查询钻石", {"1001"});
        parent.type("37", "50");
        return use("修改");
    };
    for (const BrokenAnswer& spoiled : std::span(SPOILED).first(2)) {
        spoiled.plan(server, CmdStr::IN_UP_GAME_WALLET);
        const QStringList toasts = write();
        expectToldOnce(toasts, spoiled, "钻石修改失败！");
        EXPECT_THAT(toasts, Not(Contains("钻石修改成功！")));
    }
    EXPECT_THAT(write(), ElementsAre("钻石修改成功！"));
    EXPECT_THAT(server.lastParameters(CmdStr::IN_UP_GAME_WALLET), ElementsAre("1001", "SYSTEM.GAMEGOLD", "50"));
    EXPECT_TRUE(parent.shows("查询钻石"));
}

TEST_F(BackOffice, WritesDiamondsThatWereCorrectedWhileTheFirstWriteWasOutAfterIt) {
    wallet("1001").diamonds = 37;
    use("查询钻石", {"1001"});
    server.hold(CmdStr::IN_UP_GAME_WALLET);
    for (const char* balance : {"50", "37"}) {
        fill("修改", {balance}, 1);
        use("修改");
    }
    release(CmdStr::IN_UP_GAME_WALLET);
    QStringList written;
    for (const auto& request : server.requests(CmdStr::IN_UP_GAME_WALLET))
        written.append(request.text(3));
    EXPECT_THAT(written, ElementsAre("50", "37"));
    EXPECT_EQ(wallet("1001").diamonds, 37);
}

TEST_F(BackOffice, IgnoresABalanceThatArrivesAfterTheIdWasChanged) {
    server.hold(CmdStr::SEL_GAME_WALLET);
    use("查询钻石", {"1001"});
    fill("查询钻石", {"1002"});
    release(CmdStr::SEL_GAME_WALLET);
    EXPECT_EQ(lastInputText("查询钻石"), "");
}

/// A write of a row, and the toasts that say whether it was done.
struct Write {
    QString command;
    QString done;
    QString failed;
    QStringList (*tap)(BackOffice&);
    /// A lost look-up before the write is known to have kept it from being made.
    bool changes = true;
};

const Write WRITES[] = {
    {CmdStr::CHG_LOG_STAT, "成功设置： 1001 上传日志！", "设置失败！",
     [](BackOffice& office) { return office.use("上传日志", {"1001"}); }},
    {CmdStr::SEARCH_STUDENT, "强制修改密码成功", "强制修改密码失败",
     [](BackOffice& office) {
         return office.use("强制修改密码", {"1001", "abc"});
     },
     false},
    {TendrelCmdStr::SET_PWD_FORCE, "强制修改密码成功", "强制修改密码失败",
     [](BackOffice& office) {
         return office.use("强制修改密码", {"1001", "abc"});
     }},
    {TendrelCmdStr::UPDATE_SYS_PARAM, "下载开关修改成功： Y", "下载开关修改失败",
     [](BackOffice& office) { return office.use("修改下载开关", {"Y"}); }},
    {TendrelCmdStr::UPDATE_SYS_PARAM, "下载名单修改成功： 1002", "下载名单修改失败",
     [](BackOffice& office) {
         return office.use("修改下载开关", {"Y", "1002"});
     }},
    {CmdStr::IN_UP_GAME_WALLET, "钻石修改成功！", "钻石修改失败！",
     [](BackOffice& office) { return office.writeDiamonds(); }},
    {CmdStr::SET_CHAT_STAT, "聊天状态修改成功！", "聊天状态修改失败！",
     [](BackOffice& office) {
         return office.use("修改聊天", {"1001", "YY"});
     }},
};

TEST_F(BackOffice, ReportsAWriteOnceWhenItsAnswerComesWithRows) {
    for (const Write& write : WRITES) {
        answerAsARow(write.command);
        const QStringList toasts = write.tap(*this);
        EXPECT_EQ(toasts.count(write.done), 1) << qPrintable(toasts.join(" / "));
        EXPECT_THAT(toasts.filter("失败"), IsEmpty()) << qPrintable(toasts.join(" / "));
    }
}

TEST_F(BackOffice, ReportsNoFailedWriteAsDoneAndNoLostOneAsFailed) {
    for (const Write& write : WRITES) {
        answerAsARow(write.command);
        for (const BrokenAnswer& spoiled : SPOILED) {
            spoiled.plan(server, write.command);
            const bool isLost = spoiled.fault == Fault::Silence && write.changes;
            const QStringList toasts = outcome(write.tap(*this));
            SCOPED_TRACE(write.command.toStdString());
            expectToldOnce(toasts, spoiled, isLost ? CHANGE_NOT_KNOWN : write.failed);
            EXPECT_THAT(toasts, Not(Contains(isLost ? write.failed : CHANGE_NOT_KNOWN)))
                << qPrintable(write.command) << qPrintable(spoiled.describe());
            EXPECT_THAT(toasts.filter("成功"), IsEmpty())
                << qPrintable(write.command) << qPrintable(spoiled.describe());
        }
    }
}

TEST_F(BackOffice, SetsNoPasswordWhenTheSearchForTheStudentFails) {
    for (const BrokenAnswer& spoiled : SPOILED) {
        spoiled.plan(server, CmdStr::SEARCH_STUDENT);
        outcome(use("强制修改密码", {"1002", "abc"}));
        EXPECT_THAT(server.requests(TendrelCmdStr::SET_PWD_FORCE), IsEmpty()) << qPrintable(spoiled.describe());
    }
}

TEST_F(BackOffice, WritesAValveAgainThatTheServerRefused) {
    answerAsARow(TendrelCmdStr::UPDATE_SYS_PARAM);
    for (const BrokenAnswer& spoiled : std::span(SPOILED).first(3)) {
        spoiled.plan(server, TendrelCmdStr::UPDATE_SYS_PARAM);
        outcome(use("修改下载开关", {"Y"}));
        server.forgetRequests();
        EXPECT_THAT(use("修改下载开关"), ElementsAre("下载开关修改成功： Y")) << qPrintable(spoiled.describe());
        EXPECT_THAT(server.lastParameters(TendrelCmdStr::UPDATE_SYS_PARAM), Contains("Y"));
        use("修改下载开关", {"N"});
    }
}

TEST_F(BackOffice, ReadsAgainWhatItWroteWhenTheAnswerWasLost) {
    const auto valve = [this] { return inputs("修改下载开关").front()->text(); };
    const BrokenAnswer notCarriedOut{Fault::Silence, 2, SILENCE_TWICE, 0};
    EXPECT_THAT(outcome(use("修改下载开关", {"Y"})), Contains("下载开关修改成功： Y"));
    notCarriedOut.plan(server, TendrelCmdStr::UPDATE_SYS_PARAM);
    EXPECT_THAT(outcome(use("修改下载开关", {"N"})),
                AllOf(Contains(CHANGE_NOT_KNOWN), Not(Contains("下载开关修改失败"))));
    EXPECT_EQ(valve(), "Y");

    answerAsARow(TendrelCmdStr::UPDATE_SYS_PARAM);
    AFTER_ROWS[1].plan(server, TendrelCmdStr::UPDATE_SYS_PARAM);
    outcome(use("修改下载开关", {"N"}));
    EXPECT_EQ(valve(), "N");
    server.forgetRequests();
    EXPECT_THAT(use("修改下载开关"), ElementsAre("下载开关和名单没有改变"));
    EXPECT_THAT(server.requests(TendrelCmdStr::UPDATE_SYS_PARAM), IsEmpty());

    wallet("1001").diamonds = 37;
    answerAsARow(CmdStr::IN_UP_GAME_WALLET);
    use("查询钻石", {"1001"});
    fill("修改", {"50"}, 1);
    AFTER_ROWS[1].plan(server, CmdStr::IN_UP_GAME_WALLET);
    EXPECT_THAT(outcome(use("修改")), AllOf(Contains(CHANGE_NOT_KNOWN), Not(Contains("钻石修改失败！"))));
    EXPECT_THAT(parent.texts(), IsSupersetOf({"修改", "50"}));

    // A server that takes nothing, and gets no further than a row.
    server.state<standin::PadSettings>().flags["1002"] = "NN";
    server.on(CmdStr::SET_CHAT_STAT, Answer::rows({{"x"}}));
    AFTER_ROWS[1].plan(server, CmdStr::SET_CHAT_STAT);
    EXPECT_THAT(outcome(use("修改聊天", {"1002", "YY"})), Contains(CHANGE_NOT_KNOWN));
    EXPECT_EQ(lastInputText("修改聊天"), "NN");
}

TEST_F(BackOffice, SetsThePasswordOfTheStudentWhoseTasksItShows) {
    const auto& passwords = server.state<standin::PadPasswords>().byCode;
    use("今天任务情况", {"1002"});
    server.hold(CmdStr::SEARCH_STUDENT);
    parent.tap("重置密码").type("新密码1", "abc123").tap("确认");
    EXPECT_THAT(parent.toasts(), ElementsAre("正在查找学生的登录名，请稍后"));
    release(CmdStr::SEARCH_STUDENT);
    parent.tap("确认").advance(1s);
    EXPECT_THAT(parent.toasts(), ElementsAre("成功修改密码"));
    EXPECT_THAT(passwords, ElementsAre(Pair("lisy", "abc123")));

    server.school().find("1002")->id = "10021";
    parent.tap("重置密码").type("新密码1", "xyz789").tap("确认");
    EXPECT_THAT(parent.toasts(), ElementsAre("找不到学生的登录名，无法修改密码"));
    EXPECT_THAT(passwords, ElementsAre(Pair("lisy", "abc123")));
}

TEST_F(BackOffice, SaysOnAScreenOfTheChosenStudentThatNoneWasChosen) {
    for (const ScreenClass& screen : {Screens::ASK_FOR_LEAVE, Screens::MODIFY_PAD_PSW}) {
        parent.open(screen).tap("确认");
        EXPECT_THAT(parent.toasts(), ElementsAre("请先在“今天任务情况”输入学生ID"));
    }
    EXPECT_THAT(server.commands(), IsEmpty());
}

TEST_F(BackOffice, ShowsNothingOfAListThatEndedInAFailure) {
    for (const BrokenAnswer& spoiled : SPOILED) {
        spoiled.plan(server, TendrelCmdStr::QUERY_SYS_PARAM);
        parent.open(Screens::TIME_LIMIT).open(Screens::SUPER_USER).advance(1min);
        EXPECT_THAT(parent.texts(), AllOf(Not(Contains("1001,1003")), Not(Contains("N"))))
            << qPrintable(spoiled.describe());
        expectToldOnce(parent.toasts(), spoiled, "读取下载开关失败");

        spoiled.plan(server, CmdStr::SEARCH_STUDENT);
        const QStringList toasts = outcome(use("查询学生", {"小明"}));
        expectToldOnce(toasts, spoiled, "查询学生失败");
        EXPECT_THAT(toasts, Each(Not(HasText("ID: ")))) << qPrintable(spoiled.describe());

        spoiled.plan(server, CmdStr::SEL_GAME_WALLET);
        expectToldOnce(outcome(use("查询钻石", {"1001"})), spoiled, "查询钻石失败");
        EXPECT_TRUE(parent.shows("查询钻石"));
    }
}

TEST_F(BackOffice, DropsWhatItAskedOnceItIsLeftButStillSendsItsWrites) {
    server.hold(CmdStr::CHG_LOG_STAT);
    use("上传日志", {"1001"});
    use("查询学生", {"1001"});
    use("查询钻石", {"1001"});
    use("修改聊天", {"1001", "NY"});
    use("今天任务情况", {"1001"});
    use("任务日志", {"1002"});
    parent.open(Screens::TIME_LIMIT);

    release(CmdStr::CHG_LOG_STAT);
    EXPECT_EQ(parent.screen(), "TimeLimitScreen");
    EXPECT_THAT(server.commands(),
                AllOf(Contains(CmdStr::SET_CHAT_STAT), Not(Contains(CmdStr::SEARCH_STUDENT)),
                      Not(Contains(CmdStr::SEL_GAME_WALLET)), Not(Contains(CmdStr::SELECT_STUDENT))));
    EXPECT_EQ(server.state<standin::PadSettings>().flags["1001"], "NY");
}

TEST_F(BackOffice, TakesAOneFieldAnswerThatComesAsARow) {
    answerAsARow(CmdStr::SEL_GAME_WALLET);
    wallet("1001").diamonds = 37;
    use("查询钻石", {"1001"});
    EXPECT_THAT(parent.texts(), IsSupersetOf({"修改", "37"}));

    answerAsARow(CmdStr::SELECT_STUDENT);
    use("今天任务情况", {"1003"});
    EXPECT_EQ(MyTools::myChild.realName, "李思琪");
}

TEST_F(BackOffice, ReturnsTodaysGameTimeAndItsCoinsToTheStudentItBeganWith) {
    const auto record = [](const char* type, int minutes, const char* time) {
        return Fields{"1001", type, "3", "d1", "d2", "d3", "d4", minutes, 60, time};
    };
    server.on(TendrelCmdStr::QRY_ELNARGS_INFO,
              Answer::rows({record("00.G", 5, "20250416-080000"), record("00.G", 25, "20250416-180000"),
                            record("00.M", 7, "20250416-180000"), record("00.G", 9, "20250415-180000")}));
    wallet("1001").coins = 100;
    fill(GAME_TIME, {"1001"});
    server.hold(TendrelCmdStr::INT_UP_ELNARGS_INFO);
    returnGameTime();
    fill(GAME_TIME, {"1002"});

    EXPECT_THAT(release(TendrelCmdStr::INT_UP_ELNARGS_INFO), ElementsAre("成功返还：25 分钟、 25 个金币"));
    EXPECT_THAT(server.lastParameters(TendrelCmdStr::INT_UP_ELNARGS_INFO),
                ElementsAre("1001", "00.G", "3", "d1", "d2", "d3", "d4", "0", "60"));
    EXPECT_THAT(server.lastParameters(TendrelCmdStr::SET_MONEY),
                ElementsAre("URWM", "82", "演示学校", "0", "", "1001", "SYSTEM.SMONEY", "0", "125", "0"));

    server.on(TendrelCmdStr::QRY_ELNARGS_INFO, Answer::rows({}));
    EXPECT_THAT(returnGameTime(), IsEmpty());
}

TEST_F(BackOffice, EndsTheReturnOfGameTimeAtItsFirstFailure) {
    fill(GAME_TIME, {"1001"});
    const QString steps[] = {TendrelCmdStr::INT_UP_ELNARGS_INFO, CmdStr::SELECT_WALLET, TendrelCmdStr::SET_MONEY};
    for (const QString& step : steps)
        answerAsARow(step);
    for (const QString& step : steps) {
        for (const BrokenAnswer& spoiled : SPOILED) {
            spoiled.plan(server, step);
            // Only the coins' balance is asked for: the other two change something.
            const bool isLost = spoiled.fault == Fault::Silence && step != CmdStr::SELECT_WALLET;
            const QStringList toasts = outcome(returnGameTime());
            SCOPED_TRACE(step.toStdString());
            expectToldOnce(toasts, spoiled, isLost ? CHANGE_NOT_KNOWN : "游戏时间、金币返还失败");
            EXPECT_THAT(toasts, Not(Contains(RETURNED))) << qPrintable(step) << qPrintable(spoiled.describe());
            QStringList asked = server.commands();
            asked.removeAll(CmdStr::CHK_PASSWD);
            ASSERT_THAT(asked, Not(IsEmpty()));
            EXPECT_EQ(asked.last(), step) << qPrintable(spoiled.describe());
        }
    }

    parent.settings().operatorName.clear();
    EXPECT_THAT(returnGameTime(), ElementsAre("游戏时间、金币返还失败"));
    ASSERT_THAT(server.commands(), Not(IsEmpty()));
    EXPECT_EQ(server.commands().last(), TendrelCmdStr::QRY_ELNARGS_INFO);
}

TEST_F(BackOffice, ReturnsGameTimeOnceWhenAStepAnswersWithARow) {
    for (const QString step : {TendrelCmdStr::INT_UP_ELNARGS_INFO, CmdStr::SELECT_WALLET, TendrelCmdStr::SET_MONEY}) {
        const auto usual = server.handler(step);
        answerAsARow(step);
        playedToday();
        server.forgetRequests();
        EXPECT_THAT(returnGameTime(), ElementsAre(RETURNED)) << qPrintable(step);
        EXPECT_THAT(server.requests(TendrelCmdStr::SET_MONEY), SizeIs(1)) << qPrintable(step);
        EXPECT_EQ(wallet("1001").coins, 125) << qPrintable(step);
        server.on(step, usual);
    }
}

TEST_F(BackOffice, ReadsTheCoinBalanceAsAWholeNumber) {
    for (const auto& [balance, coins] : {std::pair{"1e3", "1025"}, {"12.5", "37"}}) {
        playedToday();
        server.on(CmdStr::SELECT_WALLET, Answer::single(standin::byNumber({{1, "1001"}, {4, balance}})));
        EXPECT_THAT(returnGameTime(), ElementsAre(RETURNED));
        EXPECT_EQ(server.lastParameters(TendrelCmdStr::SET_MONEY).value(8), coins) << balance;
    }
}

} // namespace
} // namespace tendrel
