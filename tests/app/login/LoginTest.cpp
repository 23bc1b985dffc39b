/*
 * Follows a login from a typed, pasted or remembered number to the first screen. CHK_PASSWD logs
 * the link in, QRY_USER_BY_TEL looks the number up, GET_BOSS_PARAM fetches parameters, and the
 * desktop then makes requests of its own. The tests break or hold one of these steps and check the
 * screen, the toasts, the button and how often each command was sent. A fault has to be set before
 * the request it is meant for goes out. Some results are read from static state such as MyTools
 * and from the stored settings, which outlast a single login.
 */
#include "app/login/LoginForm.h"
#include "app/state/AppStores.h"
#include "components/text/TendrelTextField.h"
#include "platform/controls/Button.h"
#include "shared/names/CmdStr.h"
#include "shared/names/TendrelConst.h"
#include "support/Parent.h"

namespace tendrel {
namespace {

// Quick retries step through these three in order and then stay at the last; a pause starts them
// over.
constexpr auto FIRST_TIP = "账号不存在或已停用";
constexpr auto SECOND_TIP = "真的还没绑定，请联系客服进行学生账号绑定";
constexpr auto LAST_TIP = "再点还是不能登录的哦，请先绑定您孩子的账号";

struct Login : AppTest {
    static QString setting(const char* key) { return appSettings().getValue(key); }
};

struct Family {
    const char* phone;
    const char* firstScreen;
    // Zero marks the super user, for whom no lookup is sent.
    std::size_t children;
};

struct LoginOf : Login, WithParamInterface<Family> {};

// Logs in twice within one run, because the user data is static: a child or a super user flag left
// over from the first family would show in the second login.
TEST_P(LoginOf, LeadsToTheirFirstScreenAndLogOutReturnsToTheFilledForm) {
    const Family family = GetParam();
    parent.signIn(family.phone);
    EXPECT_EQ(parent.screen(), family.firstScreen);
    EXPECT_EQ(MyTools::myChildList.size(), family.children);
    // The comparison counts as 0 or 1: three children still take one lookup, the super user none.
    EXPECT_EQ(server.requests(TendrelCmdStr::QRY_USER_BY_TEL).size(), family.children > 0);
    EXPECT_EQ(setting("autoLogin"), "1");

    Facade::core().sendNotification(TendrelConst::SYS_LOG_OUT);
    parent.advance(1s);
    EXPECT_THAT(parent.texts(), Contains(family.phone));
    // Logging out ends the automatic login but keeps the number, which the form shows again.
    EXPECT_EQ(setting("autoLogin"), "0");

    parent.signIn(School::ON_LEAVE_PHONE);
    EXPECT_EQ(MyTools::myChild.operId, School::ON_LEAVE_ID);
    EXPECT_FALSE(MyTools::IS_SU);
}

// One child leads straight to its tasks, while several have to be chosen from first.
INSTANTIATE_TEST_SUITE_P(Families, LoginOf,
                         Values(Family{School::ONE_CHILD_PHONE, "TaskDoInfScreen", 1},
                                Family{School::SEVERAL_CHILDREN_PHONE, "ChildSelectorScreen", 3},
                                Family{School::SUPER_USER_PHONE, "SuperUserScreen", 0}));

TEST_F(Login, IsAutomaticWithARememberedNumber) {
    // The number has to be stored before the launch, which is when the automatic login starts.
    parent.rememberLogin(School::ONE_CHILD_PHONE).launch();
    EXPECT_EQ(parent.screen(), "TaskDoInfScreen");
    EXPECT_THAT(parent.toasts(), ElementsAre("登录中...."));
}

TEST_F(Login, GivesUpAStepThatTheServerBreaksEveryTime) {
    server.failAlways(TendrelCmdStr::QRY_USER_BY_TEL, Fault::Silence);
    parent.submitNumber(School::ONE_CHILD_PHONE).advance(10min);
    // The request and one resend. Ten minutes would leave room for many more, so the count shows
    // that the form really gives up.
    EXPECT_THAT(server.requests(TendrelCmdStr::QRY_USER_BY_TEL), SizeIs(2));
    EXPECT_TRUE(parent.the("loginBtn").isTouchable());
    // The link has told why; the number is not known to be unbound.
    EXPECT_THAT(parent.toasts(), AllOf(Contains("发送超时"), Not(Contains(FIRST_TIP))));
    server.mend(TendrelCmdStr::QRY_USER_BY_TEL);

    // Each parameter is asked for twice, and the desktop opens without them.
    server.forgetRequests();
    server.failAlways(TendrelCmdStr::GET_BOSS_PARAM, Fault::Silence);
    parent.submitNumber(School::ONE_CHILD_PHONE).advance(10min);
    // Three parameters, each sent twice, make six; a login without faults sends three.
    EXPECT_THAT(server.requests(TendrelCmdStr::GET_BOSS_PARAM), SizeIs(6));
    EXPECT_EQ(parent.screen(), "TaskDoInfScreen");
}

TEST_F(Login, TakesEachStepOnceThoughItsAnswerComesWithRows) {
    // Two rows come with each answer. If a row were taken for the end of the request, the
    // following step would start more than once and the counts below would rise.
    server.on(TendrelCmdStr::GET_BOSS_PARAM, standin::Answer::rows({{"x"}, {"y"}}, {""}));
    server.on(TendrelCmdStr::QRY_VYR_NOTICE_CNT, standin::Answer::rows({{"x"}, {"y"}}, {0}));
    parent.signIn(School::SEVERAL_CHILDREN_PHONE).tap("1002 : 李思远").advance(2s);
    EXPECT_THAT(server.requests(TendrelCmdStr::GET_BOSS_PARAM), SizeIs(3));
    EXPECT_THAT(server.requests(TendrelCmdStr::QRY_USER_BY_TEL), SizeIs(1));
    EXPECT_THAT(server.requests(TendrelCmdStr::GET_TODAY_TASK_STATE), SizeIs(1));
    EXPECT_EQ(parent.screen(), "TaskDoInfScreen");
}

TEST_F(Login, NeedsElevenDigits) {
    // Only ten digits once the dashes are left out, 3 + 4 + 3, so the form refuses the number
    // without even opening a connection.
    parent.submitNumber("138-0000-000");
    EXPECT_THAT(parent.toasts(), ElementsAre("请输入11位号码，获取验证码"));
    EXPECT_EQ(server.connectionCount(), 0);
}

// Separators and the country code go, and so does a trunk zero: "+86 (0) 138 0000 0000" becomes
// 13800000000. The code is dropped only if a whole number follows: "86 138 0000 0000" has 13
// digits and loses its 86, while "861 0000 0000" has just 11 and keeps it. Words behind the number
// are kept after it, and a text that begins with other words comes back unchanged, spaces
// included.
TEST(PhoneNumber, IsReadOutOfATextAsAPhonesContactsReadIt) {
    const struct {
        QString text;
        QString number;
    } cases[] = {
        {"+86\u00A0138\u00A00000\u00A00000", "13800000000"},
        {"+86\u3000138\u30000000\u30000000", "13800000000"},
        {"+86\u2009138\u20090000\u20090000", "13800000000"},
        {"+86\u202F138\u202F0000\u202F0000", "13800000000"},
        {"+86\u2011138\u20110000\u20110000", "13800000000"},
        {"+86\u2212138\u22120000\u22120000", "13800000000"},
        {"+86.138.0000.0000", "13800000000"},
        {"+86\u00B7138\u00B70000\u00B70000", "13800000000"},
        {"tel:+86-138-0000-0000", "13800000000"},
        {"TEL:13800000000", "13800000000"},
        {"＋８６ １３８ ００００ ００００", "13800000000"},
        {"+86 (0) 138 0000 0000", "13800000000"},
        {"86 138 0000 0000", "13800000000"},
        {"0086 138-0000-0000", "13800000000"},
        {"(+86) 138 0000 0000", "13800000000"},
        {"\u202A+86 138 0000 0000\u202C", "13800000000"},
        // What is no part of the number stays, for the field to leave out and say so.
        {"+86 138 0000 0000 (mobile)", "13800000000(mobile)"},
        {"138 0000 0000（家）", "13800000000（家）"},
        {"电话：138 0000 0000", "电话：138 0000 0000"},
        // A number that begins with 86 is no Chinese mobile number with its code.
        {"861 0000 0000", "86100000000"},
        {"+1 650 253 0000", "16502530000"},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(phoneNumberIn(text), number) << qPrintable(text);
}

// A paste is read as one number and loses its country code, whereas typed keys count one by one.
// Typing 8613800000002 fills the field with its first eleven digits, 86138000000, and the hint
// names the two left over.
TEST_F(Login, TakesTheNumberOutOfWhatWasPastedButTypedKeysDigitByDigit) {
    const struct {
        QString entered;
        bool isTyped;
        QString number;
        QString hint;
    } cases[] = {
        {"138 0000 0002", false, School::SEVERAL_CHILDREN_PHONE, ""},
        {"+86\u00A0138\u00A00000\u00A00002", false, School::SEVERAL_CHILDREN_PHONE, ""},
        {"tel:+86-138-0000-0002", false, School::SEVERAL_CHILDREN_PHONE, ""},
        {"+86 (0) 138 0000 0002", false, School::SEVERAL_CHILDREN_PHONE, ""},
        {"１３８ ００００ ０００２", false, School::SEVERAL_CHILDREN_PHONE, ""},
        {"138 0000 0002（家）", false, School::SEVERAL_CHILDREN_PHONE, "已略去“（家）”：只能输入数字"},
        {"8613800000002", true, "86138000000", "已略去超出的2个字：最多11个字"},
    };
    parent.launch();
    auto& field = parent.the<TendrelTextField>();
    for (const auto& [entered, isTyped, number, hint] : cases) {
        // Selects and deletes what the previous case left, since the field is shared by all cases.
        parent.tap(field).pressKey(Qt::Key_A, Qt::ControlModifier).pressKey(Qt::Key_Backspace);
        isTyped ? parent.type(entered) : parent.paste(entered);
        EXPECT_EQ(field.text(), number) << qPrintable(entered);
        EXPECT_EQ(parent.texts().filter("已略去"), hint.isEmpty() ? QStringList() : QStringList{hint});
        // Lets the hint run out, or the next case would find it among its own texts.
        parent.advance(3s);
    }
    parent.tap(field).pressKey(Qt::Key_A, Qt::ControlModifier).pressKey(Qt::Key_Backspace).paste("+86 138 0000 0002");
    parent.tap("loginBtn").advance(2s);
    // The server must get the bare number, not the text that was pasted.
    EXPECT_THAT(server.lastParameters(TendrelCmdStr::QRY_USER_BY_TEL), ElementsAre(School::SEVERAL_CHILDREN_PHONE));
    EXPECT_EQ(parent.screen(), "ChildSelectorScreen");
}

TEST_F(Login, RotatesItsTipsWhileAnUnknownNumberIsRetriedQuickly) {
    // Submitting and three quick taps give the first, second, last and again the last tip. After
    // the pause of 3 s the next tap gives the first one again.
    parent.submitNumber(School::UNKNOWN_PHONE).tap("loginBtn").tap("loginBtn").tap("loginBtn").advance(3s);
    parent.tap("loginBtn");
    EXPECT_THAT(parent.toasts(), ElementsAre(FIRST_TIP, SECOND_TIP, LAST_TIP, LAST_TIP, FIRST_TIP));
}

// The parameter is a function that brings the failure about, so one test body serves every cause.
struct FailedLogin : Login, WithParamInterface<void (*)(Parent&)> {};

TEST_P(FailedLogin, ShowsTheFormWithAButtonThatWorks) {
    GetParam()(parent);
    parent.rememberLogin(School::ONE_CHILD_PHONE).launch();
    EXPECT_THAT(parent.texts(), Contains(School::ONE_CHILD_PHONE));
    EXPECT_EQ(setting("autoLogin"), "0");

    // Applied a second time because some causes, those set with failNext, are used up by the
    // automatic login at launch.
    GetParam()(parent);
    parent.tap("loginBtn").advance(250ms);
    ASSERT_EQ(parent.screen(), "");

    // The body does not know which cause it ran with, so it restores the settings and starts the
    // server again in either case.
    parent.settings() = server.deployment();
    server.listen();
    parent.tap("loginBtn").advance(250ms);
    EXPECT_EQ(parent.screen(), "TaskDoInfScreen");
}

// The last cause lets one row through before the error, so a child that was already received must
// not count as a successful lookup.
INSTANTIATE_TEST_SUITE_P(
    Causes, FailedLogin,
    Values([](Parent& parent) { parent.settings().password = "wrong"; },
           [](Parent& parent) { parent.settings().password.clear(); }, [](Parent& parent) { parent.server.stop(); },
           [](Parent& parent) { parent.server.failNext(CmdStr::CHK_PASSWD, Fault::Close); },
           [](Parent& parent) { parent.server.failNext(TendrelCmdStr::QRY_USER_BY_TEL, Fault::OneByteError, 1); }));

TEST_F(Login, SaysThatItConnectsUntilTheServerAnswersOrTheAttemptsAreUsedUp) {
    const auto isReady = [this] { return !parent.the<Button>().isDisabled(); };
    // A server that takes every connection and never answers.
    server.failAlways(CmdStr::CHK_PASSWD, Fault::Silence);
    parent.submitNumber(School::ONE_CHILD_PHONE);
    EXPECT_TRUE(parent.shows("正在登录…"));
    const Duration start = parent.elapsed();
    // One second past the 30 s that a login waits for its answer, so the first attempt has just
    // failed.
    parent.advance(31s);
    EXPECT_THAT(parent.toasts(), Contains("发送超时"));
    EXPECT_TRUE(parent.shows("连不上服务器，正在重新连接…"));
    EXPECT_FALSE(isReady());
    // A second tap starts nothing.
    const int connections = server.connectionCount();
    parent.tap("loginBtn").advance(1s);
    EXPECT_EQ(server.connectionCount(), connections);

    // Looks at the button once a second, so a release between two attempts would be noticed. The
    // limit of one hour ends the loop should the alert never come.
    while (!parent.shows("网络连接出现问题！") && parent.elapsed() - start < 1h) {
        EXPECT_FALSE(isReady());
        parent.advance(1s);
    }
    // Eleven logins unanswered for 30 s each, and the ten delays before the attempts.
    EXPECT_EQ(std::chrono::round<std::chrono::seconds>(parent.elapsed() - start), 11 * 30s + 165s);
    EXPECT_TRUE(isReady());
    EXPECT_FALSE(parent.shows("连不上服务器，正在重新连接…"));

    // Asked to, the connection takes the login up again, and the form says so until it leads on.
    parent.tap("重新连接").advance(1s);
    EXPECT_TRUE(parent.shows("正在登录…"));
    EXPECT_FALSE(isReady());
    server.mend(CmdStr::CHK_PASSWD);
    // Leaves room for the 30 s of a login that is still unanswered and for the attempt after it.
    parent.advance(40s);
    EXPECT_EQ(parent.screen(), "TaskDoInfScreen");
}

TEST_F(Login, StaysReadyWhileTheConnectionLogsInAgainForTheDesktopThatWasLeft) {
    parent.signIn();
    // Set before the connections are closed, so that the link's renewed login is sure to meet the
    // silence. The form shown after the log out did not ask for that login and must not wait for
    // it.
    server.failAlways(CmdStr::CHK_PASSWD, Fault::Silence);
    server.closeConnections();
    Facade::core().sendNotification(TendrelConst::SYS_LOG_OUT);
    parent.advance(40s);
    EXPECT_FALSE(parent.the<Button>().isDisabled());
    EXPECT_FALSE(parent.shows("连不上服务器，正在重新连接…"));
}

TEST_F(Login, GivesTheButtonBackAfterALookupButStartsNoSecondLoginWhileTheDesktopPrepares) {
    server.hold(TendrelCmdStr::QRY_LATEST_PNEWS_TIME);
    parent.submitNumber(School::ONE_CHILD_PHONE).advance(1s);
    // Makes sure the desktop is already preparing; otherwise the second attempt below would test
    // an earlier step.
    ASSERT_THAT(server.requests(TendrelCmdStr::QRY_LATEST_PNEWS_TIME), SizeIs(1));
    EXPECT_FALSE(parent.the<Button>().isDisabled());

    // The Return key submits the form as well, so blocking the button alone would not be enough.
    parent.tap(parent.the<TendrelTextField>()).pressKey(Qt::Key_Return).advance(1s);
    server.release(TendrelCmdStr::QRY_LATEST_PNEWS_TIME);
    parent.advance(1s);
    EXPECT_THAT(server.requests(CmdStr::CHK_PASSWD), SizeIs(1));
    EXPECT_EQ(parent.screen(), "TaskDoInfScreen");
}

TEST_F(Login, TakesNoValueFromAFailedParameterRequest) {
    // Both faults are queued for the same command and are used up one after the other.
    server.failNext(TendrelCmdStr::GET_BOSS_PARAM, Fault::OneByteError);
    server.failNext(TendrelCmdStr::GET_BOSS_PARAM, Fault::ErrorStatus);
    parent.signIn();
    EXPECT_EQ(TendrelConst::API_KEY + TendrelConst::AND_APP_ID, "");
}

TEST_F(Login, MatchesNoNumberWithAnEmptySuperUserSetting) {
    // With the setting cleared, a blank number could pass for the super user's if the two were
    // simply compared. It has to end as an unknown number instead.
    parent.settings().superUserNumber.clear();
    parent.rememberLogin(" ").launch();
    EXPECT_FALSE(MyTools::IS_SU);
    EXPECT_THAT(parent.toasts(), Contains(FIRST_TIP));
}

TEST_F(Login, RemembersTheNumberThatWasLookedUpThoughTheFieldWasEditedMeanwhile) {
    server.hold(TendrelCmdStr::QRY_USER_BY_TEL);
    // Edits the field while the lookup is held, so the number in the form and the one sent to the
    // server differ.
    parent.submitNumber(School::ONE_CHILD_PHONE).type(School::ONE_CHILD_PHONE, "139");
    server.release(TendrelCmdStr::QRY_USER_BY_TEL);
    parent.advance(1s);
    EXPECT_EQ(setting("phoneNum"), School::ONE_CHILD_PHONE);
}

TEST_F(Login, IsNotHeldUpByTheReportOfAnEarlierError) {
    // The error is raised before any login, so its report is still pending when the link comes up.
    parent.launch().guard([] { throw Error("坏了"); });
    EXPECT_THAT(parent.takeUncaughtErrors(), SizeIs(1));
    EXPECT_EQ(parent.signIn().screen(), "TaskDoInfScreen");
}

TEST_F(Login, ReportsAnErrorOfItsFormOnceTheLinkIsUp) {
    // An unknown number keeps the parent on the form, so the error arises there and not on a later
    // screen.
    parent.submitNumber(School::UNKNOWN_PHONE).guard([] { throw Error("坏了"); });
    parent.settle();
    EXPECT_THAT(parent.takeUncaughtErrors(), SizeIs(1));
    EXPECT_THAT(server.lastParameters(CmdStr::Send_FAQ_Info), Contains(HasText("坏了")));
}

TEST_F(Login, GoesOnWhenTheFilePermissionIsRefused) {
    // The permission is neither held at the start nor granted when the app asks for it.
    parent.filePermission = parent.grantsPermission = false;
    parent.launch().tap("建议允许权限，否则影响程序更新");
    EXPECT_EQ(parent.signIn().screen(), "TaskDoInfScreen");
}

} // namespace
} // namespace tendrel
