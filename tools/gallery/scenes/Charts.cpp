#include "components/charts/Marks.h"
#include "gallery/Scene.h"
#include "platform/io/Files.h"
#include "shared/names/CmdStr.h"
#include "shared/state/Global.h"
#include "support/Parent.h"

namespace tendrel::gallery {
namespace {

/// `load` opens the chart anew.
void shootEmptyAndFailed(const Camera& camera, Parent& parent, const char* command, const Callback& load) {
    parent.server.hold(command);
    load();
    camera.shoot(parent, "loading");
    parent.server.release(command);
    parent.server.on(command, standin::Answer::rows({}));
    load();
    camera.shoot(parent, "empty");
    parent.advance(3s);
    parent.server.failNext(command, Fault::ErrorStatus);
    load();
    camera.shoot(parent, "failed");
}

Callback opening(Parent& parent, const ScreenClass& screen) {
    return [&] { parent.open(Screens::CHART_SELECTOR).open(screen); };
}

void studyTime(const Camera& camera) {
    Parent parent;
    const Callback open = opening(parent.signIn(), Screens::STUDY_CHART_TEST);
    open();
    parent.press(parent.findAll<Bar>().at(5)->stageBounds().center()).advance(1s);
    camera.shoot(parent.release());
    parent.tap("30天").advance(1s);
    camera.shoot(parent.drag({160, 500}, {160, 300}), "scrolled");
    shootEmptyAndFailed(camera, parent, TendrelCmdStr::CALC_CNT_WRE, open);
}

void shootDots(const Camera& camera, const ScreenClass& screen, const char* command) {
    Parent parent;
    const Callback open = opening(parent.signIn(), screen);
    open();
    camera.shoot(parent.tap(*parent.findAll<CircleMark>().at(9)));
    shootEmptyAndFailed(camera, parent, command, open);
}

void masteredWords(const Camera& camera) {
    shootDots(camera, Screens::STUDY_WORD_CHART, TendrelCmdStr::USEROPNUM);
}

void memory(const Camera& camera) {
    shootDots(camera, Screens::MEMORY_CHART, TendrelCmdStr::QRY_MEM_COUNT);
}

void statistics(const Camera& camera) {
    Parent parent;
    const Callback open = opening(parent.signIn(), Screens::READING_CHART);
    const Callback query = [&] { parent.tap("查询").advance(1s); };
    open();
    camera.shoot(parent, "panel");
    query();
    camera.shoot(parent.tap(*parent.findAll<Bar>().at(7)));
    camera.shoot(parent.back().tap("其他"), "custom");
    query();
    camera.shoot(parent.tap("准确率"), "accuracy");
    shootEmptyAndFailed(camera, parent, TendrelCmdStr::QRY_USER_TJ_DATA, [&] {
        open();
        query();
    });
}

void readingLevel(const Camera& camera) {
    Parent parent;
    const auto open = [&](const char* row) { parent.open(Screens::CHART_SELECTOR).tap(row).advance(1s); };
    parent.signIn();
    open("阅读水平查询");
    camera.shoot(parent);
    open("卡片水平查询");
    camera.shoot(parent, "cards");
    shootEmptyAndFailed(camera, parent, TendrelCmdStr::QUERY_TJ_YYE, [&] { open("习题水平查询"); });
}

void wordLevel(const Camera& camera) {
    Parent parent;
    const Callback open = opening(parent.signIn(), Screens::WORD_LEVEL);
    open();
    camera.shoot(parent);
    parent.tap("校级").advance(1s);
    parent.tap("省级竞赛").advance(1s);
    camera.shoot(parent, "province");
    shootEmptyAndFailed(camera, parent, TendrelCmdStr::QUI_USER_LEVEL, open);
}

void taskRecord(const Camera& camera) {
    Parent parent;
    const Callback open = opening(parent.signIn(), Screens::TASK_LOGIN_NEW);
    open();
    camera.shoot(parent);
    parent.drag({160, 560}, {160, 100}).drag({160, 560}, {160, 200}).advance(2s);
    camera.shoot(parent, "history");
    shootEmptyAndFailed(camera, parent, TendrelCmdStr::QRY_USER_TASK2, open);
    parent.advance(3s);
    parent.server.failNext(TendrelCmdStr::QRY_USER_TASK_TODAY, Fault::ErrorStatus);
    open();
    camera.shoot(parent, "failed-today");
}

void recordings(const Camera& camera) {
    Parent parent;
    const Callback open = opening(parent.signIn(), Screens::ORAL_LIST);
    open();
    camera.shoot(parent);
    parent.tapAt({160, 70}).advance(1s);
    camera.shoot(parent, "text");
    // A stored copy that cannot be played goes, and the parent hears so.
    parent.tap("backBtn").advance(1s);
    writeFile(joinPath(Global::appDocument(), "ovu/promise/1001/R3101-14.amr"), "<html></html>");
    parent.tapAt({160, 70}).advance(500ms);
    camera.shoot(parent, "unplayable");
    // That copy has gone, so the next tap fetches it again.
    parent.server.hold(CmdStr::DOWN_USER_FILE);
    parent.advance(2s);
    parent.tap("backBtn").advance(1s);
    parent.tapAt({160, 70}).advance(500ms);
    camera.shoot(parent, "downloading");
    parent.server.release(CmdStr::DOWN_USER_FILE);
    parent.advance(2s);
    parent.tap("backBtn").advance(1s);
    shootEmptyAndFailed(camera, parent, TendrelCmdStr::QUI_USER_AMR_FILE, open);
}

const Scenes scenes{{"level-reading", readingLevel}, {"level-words", wordLevel},
                    {"record-tasks", taskRecord},    {"record-oral", recordings},
                    {"chart-study-time", studyTime}, {"chart-mastered-words", masteredWords},
                    {"chart-memory", memory},        {"chart-statistics", statistics}};

} // namespace
} // namespace tendrel::gallery
