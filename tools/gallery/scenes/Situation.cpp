#include "gallery/Scene.h"
#include "shared/util/Patience.h"
#include "support/Parent.h"

namespace tendrel::gallery {
namespace {

using standin::Answer;

constexpr auto STATE = TendrelCmdStr::GET_TODAY_TASK_STATE;
constexpr auto COUNTS = TendrelCmdStr::GET_TODAY_TASK_NUM_F;

Parent& pullToRefresh(Parent& parent) {
    parent.drag({160, 100}, {160, 320}).advance(400ms);
    return parent;
}

void taskSituation(const Camera& camera) {
    Parent parent;
    StandInServer& server = parent.server;
    parent.signIn().open(Screens::TASK_SITUATION).advance(1s);
    camera.shoot(parent);
    camera.shoot(pullToRefresh(parent), "coins");

    server.on(STATE, Answer::single({"Y", 0}));
    server.on(COUNTS, Answer::rows({{"yy.W", 0, 12}, {"yy.R", 0, 3}, {"yy.E", 0, 4}, {"yy.D", 0, 2}, {"@y.O", 0, 1}}));
    camera.shoot(pullToRefresh(parent), "done");
    parent.drag({160, 480}, {160, 200}).advance(1s);
    camera.shoot(parent, "end");
    parent.drag({160, 200}, {160, 300}).advance(1s);

    server.on(COUNTS, Answer::rows({}));
    camera.shoot(pullToRefresh(parent), "empty");

    server.hold(STATE);
    server.failNext(COUNTS, Fault::ErrorStatus);
    camera.shoot(pullToRefresh(parent), "loading");
    server.release(STATE);
    parent.advance(750ms);
    camera.shoot(parent, "failed");

    // Its first step answered late, its second not yet: the minute is up, the steps still go on.
    server.hold(STATE);
    server.hold(COUNTS);
    pullToRefresh(parent).advance(25s);
    server.release(STATE);
    parent.advance(Patience::SCREEN - 24s);
    camera.shoot(parent, "stalled");
    server.release(COUNTS);
}

void sampleMessages(const Camera& camera) {
    Parent parent;
    camera.shoot(parent.signIn().open(Screens::NOTIFICATION_LIST));
    camera.shoot(pullToRefresh(parent), "refreshing");
}

void developer(const Camera& camera) {
    Parent parent;
    camera.shoot(parent.signIn().open(Screens::TEST));
    camera.shoot(parent.open(Screens::TEST2), "second");
}

const Scenes scenes{{"task-situation", taskSituation}, {"sample-messages", sampleMessages}, {"developer", developer}};

} // namespace
} // namespace tendrel::gallery
