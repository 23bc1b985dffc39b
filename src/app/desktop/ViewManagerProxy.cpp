/*
 * Sends one ADD_SCREEN notification for each row of a fixed table as soon as the proxy is
 * registered.
 */
#include "app/desktop/ViewManagerProxy.h"

#include "app/screens/Screens.h"
#include "shared/names/TendrelConst.h"

namespace tendrel {

void ViewManagerProxy::onRegister() {
    using namespace TendrelConst;
    // The first row names no screen, so its pointer stays null. Event maps lead to IDs of other
    // rows: the two test screens lead to each other.
    const NavigatorEntry entries[] = {
        {"myscreen"},
        {TASK_SITUATION_SCREEN, &Screens::TASK_SITUATION},
        {NOTIFI_LIST_SCREEN, &Screens::NOTIFICATION_LIST},
        {SUPER_USER_SCREEN, &Screens::SUPER_USER, {{"SHOW_TIME_LIMIT", TIME_LIMIT_SCREEN}}},
        {USER_LOGIN_INF_SCREEN, &Screens::USER_LOGIN_INF},
        {USER_LOGIN_INF_DETAIL_SCREEN, &Screens::USER_LOGIN_INF_DETAIL},
        {ASK_FOR_LEAVE_SCREEN, &Screens::ASK_FOR_LEAVE},
        {TIME_LIMIT_SCREEN, &Screens::TIME_LIMIT},
        {TEST_SCREEN, &Screens::TEST, {{Screens::SHOW_TEST_2_SCREEN, TEST_2_SCREEN}}},
        {TEST_2_SCREEN, &Screens::TEST2, {{Screens::SHOW_TEST_SCREEN, TEST_SCREEN}}},
    };
    for (const NavigatorEntry& entry : entries)
        sendNotification(ADD_SCREEN, entry);
}

} // namespace tendrel
