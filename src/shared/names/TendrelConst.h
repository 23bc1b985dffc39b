#pragma once

#include "platform/messaging/Topic.h"
#include "shared/names/Bodies.h"

/// This app's own notifications, screen ids and view-cache keys.
namespace tendrel::TendrelConst {

inline constexpr auto NAME = "TendrelConst";

// Start-up and login
inline constexpr Topic<> CHECK_AGENTAPP_VERSION{"TendrelConstcheckTendrelVersion"};
inline constexpr Topic<> HIDE_STARTUP_LOADING{"TendrelConstHideStartupLoading"};
inline constexpr Topic<QString> GET_VCODE_COMPLETE{"TendrelConstgetVcodeComplete"};
inline constexpr Topic<QString> SET_JPUSH_ALIAS{"TendrelConstsetJpushAlias"};
inline constexpr Topic<QString> TENDREL_SEND_ERR{"TendrelConstTendrelSendErr"};

// The desktop
inline constexpr Topic<> VIEW_INIT_COMPLETE{"TendrelConstViewInitComplete"};
inline constexpr Topic<QString> SWITCH_BOTTOM_TAB{"TendrelConstSwitchBottomTab"};
inline constexpr Topic<std::any> ADD_SCREEN{"TendrelConstaddScreen"};
inline constexpr Topic<> SYS_LOG_OUT{"TendrelConstSysLogOut"};

// The self-update
inline constexpr Topic<> APPLY_AND_INSTALL{"TendrelConstapplyAndInstall"};
inline constexpr Topic<> APPLY_IOS_INSTALL{"TendrelConstapplyIosInstall"};
inline constexpr Topic<double> UPDATE_LOADING_PRO{"TendrelConstupdateLoadingPro"};
inline constexpr Topic<> LOADING_COMPLETE{"TendrelConstloadingComplete"};

// What the distribution service knows the app by; the login page fetches these from the server.
inline QString API_KEY;
inline QString AND_APP_ID;
inline QString IOS_APP_ID;

// Screen ids
inline constexpr auto TEST_SCREEN = "TendrelConsttestScreen";
inline constexpr auto TEST_2_SCREEN = "TendrelConsttest2Screen";
inline constexpr auto TASK_SITUATION_SCREEN = "TendrelConsttaskSituation";
inline constexpr auto NOTIFI_LIST_SCREEN = "TendrelConstnotifiListScreen";
inline constexpr auto SUPER_USER_SCREEN = "TendrelConstsuperUserScreen";
inline constexpr auto USER_LOGIN_INF_SCREEN = "TendrelConstuserLoginInfScreen";
inline constexpr auto USER_LOGIN_INF_DETAIL_SCREEN = "TendrelConstuserLoginInfDetailScreen";
inline constexpr auto ASK_FOR_LEAVE_SCREEN = "TendrelConstaskForLeaveScreen";
inline constexpr auto TIME_LIMIT_SCREEN = "TendrelConsttimeLimitScreen";

// View-cache keys, kept under MyTools::APP_NAME
inline constexpr auto NOTICE_CNT = "TendrelConstNoticeCnt";
inline constexpr auto NOTICE_LIST_DATE = "TendrelConstNoticeListDate";
inline constexpr auto NOTICE_LIST_VP = "TendrelConstNoticeListVP";
inline constexpr auto FAQ_ITEM_NUM = "TendrelConstFaqItemNum";
inline constexpr auto NEWS_LAST_TIME = "TendrelConstNewsLastTime";
inline constexpr auto NEWS_LIST_DATE = "TendrelConstNewsListDate";
inline constexpr auto NEWS_LIST_VP = "TendrelConstNewsListVP";

} // namespace tendrel::TendrelConst
