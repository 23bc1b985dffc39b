#include "app/screens/reports/tasklog/TaskLogRecords.h"
#include "components/calendar/Calendar.h"
#include "gallery/Scene.h"
#include "support/Parent.h"

namespace tendrel::gallery {
namespace {

void calendar(const Camera& camera) {
    Parent parent;
    parent.startTime.setDate({2025, 11, 19});
    parent.signIn(School::SUPER_USER_PHONE);
    parent.server.hold(TendrelCmdStr::QUERY_DEAL);
    camera.shoot(parent.open(Screens::USER_LOGIN_INF, QString(School::ONLY_CHILD_ID)), "loading");
    parent.server.release(TendrelCmdStr::QUERY_DEAL);
    parent.advance(1s);
    parent.the<Calendar>().getMonth(parent.server.today())->markDay(19);
    camera.shoot(parent);
    parent.drag({160, 450}, {160, 250}).advance(2s);
    camera.shoot(parent, "scrolled");

    parent.back();
    parent.open(Screens::USER_LOGIN_INF, QString("9999"));
    camera.shoot(parent, "failed");
}

void dayDetail(const Camera& camera) {
    Parent parent;
    parent.signIn(School::SUPER_USER_PHONE);
    const LoggedDay today{.userId = School::ONLY_CHILD_ID, .date = parent.server.today()};
    parent.server.hold(TendrelCmdStr::QUERY_DEALTR);
    camera.shoot(parent.open(Screens::USER_LOGIN_INF_DETAIL, today), "loading");
    parent.server.release(TendrelCmdStr::QUERY_DEALTR);
    parent.advance(1s);
    camera.shoot(parent);

    parent.server.on(TendrelCmdStr::QUERY_DEALTR, standin::Answer::rows({}));
    parent.back();
    camera.shoot(parent.open(Screens::USER_LOGIN_INF_DETAIL, today), "empty");
    parent.server.failNext(TendrelCmdStr::QUERY_DEALTR, Fault::ErrorStatus);
    parent.back();
    camera.shoot(parent.open(Screens::USER_LOGIN_INF_DETAIL, today), "failed");
}

const Scenes scenes{{"task-log-calendar", calendar}, {"task-log-day", dayDetail}};

} // namespace
} // namespace tendrel::gallery
