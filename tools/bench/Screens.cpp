/*
 * Measures the app inside this process, on the test device: the time from a switch to a screen's
 * first frame, the cost of a scroll frame in a long and a short list, and the memory held after
 * many tours. Screen times and memory share one tour, which hands each stop to a callback. That
 * callback has to open the screen, because the tour checks for it straight afterwards and throws
 * otherwise. Each reference is measured in the same run as the figure it judges.
 */
#include "app/screens/account/feed/NoticeVO.h"
#include "app/screens/reports/tasklog/TaskLogRecords.h"
#include "bench/Figure.h"
#include "bench/Measurements.h"
#include "components/lists/PullToRefreshNewList.h"
#include "components/navigator/AppBaseScreen.h"
#include "platform/display/Quad.h"
#include "shared/names/TendrelConst.h"
#include "support/Parent.h"

#include <QCoreApplication>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace tendrel::bench {
namespace {

constexpr int TIMED_TOURS = 7;
constexpr int TOURS = 100;
// Counted from one, so the reference is the sample at index 4, and the four tours before it don't
// enter the figure.
constexpr int BASELINE_TOUR = 5;

// The screen is held by reference and its address is sent with the switch, so it must be an object
// that outlives the stop.
struct Stop {
    const ScreenClass& screen;
    std::any data;
};

using Visit = std::function<void(const Stop&)>;

std::vector<Stop> parentStops(StandInServer& server) {
    using namespace Screens;
    const auto notice = [](const QString& content) {
        return std::make_shared<NoticeVO>(NoticeVO{.id = "1001-1", .title = "复习提醒", .content = content});
    };
    return {{TENDREL_FAQ},
            {NOTICE_DETAIL, notice("有一批单词到了复习的时间，及时复习能记得更牢。")},
            {MAIN_MENU},
            {MODIFY_PAD_PSW},
            {TASK_LOGIN_NEW},
            {ORAL_LIST},
            {CHART_SELECTOR},
            {STUDY_CHART_TEST},
            {STUDY_WORD_CHART},
            {MEMORY_CHART},
            {READING_CHART},
            {WORD_LEVEL},
            {READING_LEVEL, LevelQuery{"阅读水平查询", TendrelCmdStr::QUERY_TJ_YYR}},
            {NEWS},
            {NEWS_DETAIL, notice(server.http().url("/news/1"))},
            {PAD_SETTING},
            {FEE_HISTORY},
            {ASK_FOR_LEAVE_LIST},
            {TASK_SITUATION},
            {NOTIFICATION_LIST},
            {TEST},
            {TEST2},
            {TASK_DO_INF},
            {CHILD_SELECTOR}};
}

std::vector<Stop> administrationStops(StandInServer& server) {
    using namespace Screens;
    return {{USER_LOGIN_INF, QString(School::ONLY_CHILD_ID)},
            {USER_LOGIN_INF_DETAIL, LoggedDay{School::ONLY_CHILD_ID, server.today()}},
            {ASK_FOR_LEAVE},
            {TIME_LIMIT},
            {SUPER_USER}};
}

/// Every screen once: as a parent and as the super-user, with a log-out after each.
void tour(Parent& parent, const Visit& visit) {
    // Both lists are built before the first log-in, so the day in the administration stops is read
    // before the parent's screens are visited.
    for (const auto& [phone, stops] : {std::pair(School::ONE_CHILD_PHONE, parentStops(parent.server)),
                                       std::pair(School::SUPER_USER_PHONE, administrationStops(parent.server))}) {
        parent.submitNumber(phone);
        for (const Stop& stop : stops) {
            visit(stop);
            if (parent.screen() != stop.screen.name)
                throw Error(QString(stop.screen.name) + " did not open");
        }
        Facade::core().sendNotification(TendrelConst::SYS_LOG_OUT);
        // Gives the log-out four frames to take effect before the next number is submitted or the
        // tour ends.
        parent.advanceFrames(4);
    }
    // What the fixtures keep for a test's questions is not the app's memory.
    parent.server.forgetRequests();
    parent.toasts();
}

void switchTo(const Stop& stop) {
    Facade::core().sendNotification(LatticeSwitcher::SWITCH_SCREEN, {.screen = &stop.screen, .data = stop.data});
}

/// The milliseconds from the change to the end of the first frame after it in which it `isShown`.
double timeToFrame(TestDevice& device, const Callback& change, const std::function<bool()>& isShown = {}) {
    std::optional<Clock::time_point> drawn;
    // Declared after `drawn`, so it is destroyed first and takes the connection with it, also when
    // the wait throws. No later frame can then reach the dead locals.
    const QObject watch;
    QObject::connect(&stage().window(), &QQuickWindow::frameSwapped, &watch, [&] {
        // Only the first matching frame counts; without `isShown`, that is simply the next one.
        if (!drawn && (!isShown || isShown()))
            drawn = Clock::now();
    });
    // Started before the change, so the work done in the change itself is part of the time.
    const auto start = Clock::now();
    change();
    if (!device.waitUntil([&] { return drawn.has_value(); }))
        throw Error("Nothing was drawn");
    return milliseconds(*drawn - start);
}

/// What the stand-in answers before that frame is counted too, since it runs in this thread.
double timeToScreen(Parent& parent, const Stop& stop) {
    const auto& navigator = parent.the<ScreenNavigator>();
    // Frames that still show the previous screen are passed over until the active one bears the
    // stop's name.
    const auto isShown = [&] {
        return dynamic_cast<AppBaseScreen&>(*navigator.activeScreen()).mediatorName() == stop.screen.name;
    };
    return timeToFrame(
        parent, [&] { switchTo(stop); }, isShown);
}

/// A clear pane over the whole window costs nothing to paint, but all that is under it has to be painted again.
double fullRepaint(TestDevice& device) {
    Quad* pane = nullptr;
    const double time = timeToFrame(device, [&] {
        pane = &stage().overlay().add<Quad>(stage().size().width(), stage().size().height(), Qt::transparent);
    });
    // The pane's removal causes drawing of its own, which has to settle here or it would fall into
    // the next timing.
    pane->dispose();
    device.settle();
    return time;
}

// `pick` reduces a screen's samples to the number compared. The map must not be empty, since the
// largest element is dereferenced unchecked; of equals, the first by name wins.
std::pair<QString, double> slowest(const std::map<QString, std::vector<double>>& times,
                                   const std::function<double(const std::vector<double>&)>& pick) {
    const auto& [name, samples] = *std::ranges::max_element(times, {}, [&](auto& each) { return pick(each.second); });
    return {name, pick(samples)};
}

Benchmark scrollingThrough(Parent& parent, int count) {
    constexpr int STEP = 12;
    constexpr int STEPS = 60;
    std::vector<SharedNotice> notices;
    // Numbers from 10,000 keep five digits up to 19,999, so the rows of the long and the short
    // list have texts of the same length.
    for (int number = 10'000; number < 10'000 + count; ++number)
        notices.push_back(std::make_shared<NoticeVO>(NoticeVO{.id = QString::number(number),
                                                              .title = QString("第%1期学习报告已生成").arg(number),
                                                              .time = "20250416-193000",
                                                              .content = "本周坚持学习了六天，任务完成得很扎实。"}));
    // The notices are captured by value because the function outlives this call, while the parent
    // must outlive the function. Google Benchmark calls it repeatedly and interleaved with its
    // counterpart on the same list, so each call installs its own notices first. That set-up
    // stands before the loop and is not timed.
    return [&parent, notices](benchmark::State& state) {
        auto& list = parent.the<PullToRefreshNewList<SharedNotice>>();
        list.setDataProvider(notices);
        list.validate();
        // Centres a sweep of 12 × 60 = 720 in the list: with a maximum of 8000 it runs from 3640
        // to 4360, clear of both ends.
        const double top = std::round((list.maxScrollPosition() - STEP * STEPS) / 2);
        list.scrollTo(top);
        parent.settle();
        int frame = 0;
        for ([[maybe_unused]] const auto iteration : state) {
            // Goes up and down between 0 and 60: frame 1 gives 1, frame 60 gives 60, frame 61
            // gives 59 and frame 120 gives 0. Neighbouring frames thus always differ by one step,
            // and none is asked to scroll to where the list already is.
            const int step = STEPS - std::abs(++frame % (2 * STEPS) - STEPS);
            timeToFrame(parent, [&] { list.scrollTo(top + STEP * step); });
        }
    };
}

} // namespace

void measureScreens() {
    Parent parent;
    std::map<QString, std::vector<double>> switches, repaints;
    for (int round = 0; round < TIMED_TOURS; ++round) {
        tour(parent, [&](const Stop& stop) {
            switches[stop.screen.name].push_back(timeToScreen(parent, stop));
            // Lets what the switch started run on in the device's stepped time, so that the
            // repaint is timed apart from it.
            parent.advance(1s);
            repaints[stop.screen.name].push_back(fullRepaint(parent));
        });
    }
    if (qEnvironmentVariableIsSet("TENDREL_BENCH_DETAIL"))
        for (const auto& [name, times] : switches)
            std::printf("%-28s first %6.1f, median %5.1f, repaint %4.1f ms\n", qPrintable(name), times.front(),
                        median(times), median(repaints[name]));

    const auto [name, time] = slowest(switches, median);
    // Samples are appended tour by tour, so the front one is the first visit. Of {40, 8, 9} the
    // median is 9, but this takes 40.
    const auto [coldName, coldTime] = slowest(switches, [](const auto& times) { return times.front(); });
    // With a median switch of 30 ms and a repaint of 12 ms the ratio is 2.5, which holds against
    // 3.
    Figure{.what = "slowest screen, switch to first frame",
           .unit = "ms",
           .measured = time,
           .reference = median(repaints[Screens::TASK_DO_INF.name]),
           .target = 3,
           .remark = QString("%1 against a full repaint of the home tab; slowest first visit: %2, %3 ms")
                         .arg(name, coldName)
                         .arg(coldTime, 0, 'f', 1)}
        .print();
}

void measureScrolling() {
    Parent parent;
    // The notification tab has to be open first, because both benchmarks look up its list in this
    // one parent.
    parent.signIn().openTab("notify");
    const auto [many, few] = timeBoth(scrollingThrough(parent, 10'000), scrollingThrough(parent, 20));
    Figure{.what = "a scroll frame with 10,000 notices",
           .unit = "ms",
           .measured = many,
           .reference = few,
           .target = 1.2,
           .remark = "against one with 20"}
        .print();
}

void measureTours() {
    Parent parent;
    std::vector<double> memory;
    for (int round = 0; round < TOURS; ++round) {
        tour(parent, [&](const Stop& stop) {
            switchTo(stop);
            parent.advanceFrames(2);
        });
        // Read after the tour's last log-out, so every sample is taken in the same state. With 200
        // MiB after the fifth tour, the last may reach 210.
        memory.push_back(residentMiB(QCoreApplication::applicationPid()));
    }
    Figure{.what = "memory after 100 tours of all screens",
           .unit = "MiB",
           .measured = memory.back(),
           .reference = memory.at(BASELINE_TOUR - 1),
           .target = 1.05,
           .remark = "against that after the fifth; each tour logs in and out twice"}
        .print();
}

} // namespace tendrel::bench
