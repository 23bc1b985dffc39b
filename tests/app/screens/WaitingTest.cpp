#include "app/screens/common/EmptyHint.h"
#include "platform/display/MovieClip.h"
#include "shared/util/Patience.h"
#include "support/Parent.h"

namespace tendrel {
namespace {

using namespace TendrelCmdStr;

struct Waiting : AppTest {
    Waiting() { parent.signIn(); }

    void open(const ScreenClass& screen, std::any data) {
        // Away first, as a switch to the screen on show is no switch.
        parent.open(Screens::MODIFY_PAD_PSW).open(screen, std::move(data)).advance(1s);
        if (parent.shows("查询"))
            parent.tap("查询").advance(1s);
    }
    bool showsTheLoadingSign() { return !parent.findAll<MovieClip>().empty(); }
};

TEST_F(Waiting, EveryScreenSaysSoUntilItsDataHasComeAndSaysWhenItFailed) {
    const std::tuple<const ScreenClass*, std::any, const char*, const char*> cases[] = {
        {&Screens::TASK_DO_INF, {}, GET_TODAY_TASK_NUM_F, EmptyHint::LOAD_FAILED},
        {&Screens::TASK_LOGIN_NEW, {}, QRY_USER_TASK_TODAY, EmptyHint::NOT_LOADED},
        {&Screens::STUDY_CHART_TEST, {}, CALC_CNT_WRE, EmptyHint::NOT_LOADED},
        {&Screens::STUDY_WORD_CHART, {}, USEROPNUM, EmptyHint::NOT_LOADED},
        {&Screens::MEMORY_CHART, {}, QRY_MEM_COUNT, EmptyHint::NOT_LOADED},
        {&Screens::READING_CHART, {}, QRY_USER_TJ_DATA, EmptyHint::NOT_LOADED},
        {&Screens::WORD_LEVEL, {}, QUI_USER_LEVEL, EmptyHint::NOT_LOADED},
        {&Screens::READING_LEVEL, Screens::LevelQuery{"阅读水平", QUERY_TJ_YYR}, QUERY_TJ_YYR, EmptyHint::NOT_LOADED},
        {&Screens::FEE_HISTORY, {}, QRY_BOSS_FEE_LIST, EmptyHint::NOT_LOADED},
    };
    for (const auto& [screen, data, command, failure] : cases) {
        SCOPED_TRACE(command);
        server.hold(command);
        open(*screen, data);
        EXPECT_TRUE(showsTheLoadingSign());
        server.release(command);
        parent.advance(3s);
        EXPECT_FALSE(showsTheLoadingSign());
        EXPECT_FALSE(parent.shows(failure));

        for (const auto fault : {Fault::ErrorStatus, Fault::Garbage}) {
            server.failAlways(command, fault);
            open(*screen, data);
            parent.advance(10s);
            EXPECT_FALSE(showsTheLoadingSign());
            EXPECT_TRUE(parent.shows(failure));
            server.mend(command);
        }
    }
}

TEST_F(Waiting, TheHomeTabSaysWithinAMinuteThatItCouldNotLoadThoughItsCountsMayComeLater) {
    // The state never answered, or answered late: either way the counts are still out when the minute is up.
    for (const Duration stateAnswered : {Duration(0s), Duration(25s)}) {
        SCOPED_TRACE(stateAnswered.count());
        server.hold(GET_TODAY_TASK_STATE);
        server.hold(GET_TODAY_TASK_NUM_F);
        parent.openTab("me").openTab("home");
        if (stateAnswered > 0s) {
            parent.advance(stateAnswered);
            server.release(GET_TODAY_TASK_STATE);
        }
        parent.advance(Patience::SCREEN - stateAnswered - 2s);
        EXPECT_TRUE(showsTheLoadingSign());
        parent.advance(4s);
        EXPECT_FALSE(showsTheLoadingSign());
        EXPECT_TRUE(parent.shows(EmptyHint::LOAD_FAILED));

        server.release(GET_TODAY_TASK_NUM_F);
        parent.advance(3s);
        EXPECT_FALSE(parent.shows(EmptyHint::LOAD_FAILED));
        EXPECT_TRUE(parent.shows("单词"));
        server.mend(GET_TODAY_TASK_STATE);
        server.mend(GET_TODAY_TASK_NUM_F);
    }
}

TEST_F(Waiting, TheHomeTabShowsNeitherTheLoadingSignNorItsFailureOverTheLeavePanel) {
    server.hold(GET_TODAY_TASK_STATE);
    parent.openTab("me").openTab("home");
    EXPECT_TRUE(showsTheLoadingSign());
    server.on(GET_TODAY_TASK_STATE, standin::Answer::single({"B"}));
    server.release(GET_TODAY_TASK_STATE);
    parent.advance(2s);
    EXPECT_TRUE(parent.shows("今天请假了"));
    EXPECT_FALSE(showsTheLoadingSign());
}

} // namespace
} // namespace tendrel
