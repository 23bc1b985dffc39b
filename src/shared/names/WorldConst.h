#pragma once

#include "platform/messaging/Topic.h"
#include "shared/names/Bodies.h"

/// The screen framework's notifications, history words and layer bits.
namespace tendrel::WorldConst {

inline constexpr auto NAME = "WorldConst";

// What a switch does to the history; sent as the type of SWITCH_SCREEN
inline constexpr auto PUSH = "push";
inline constexpr auto POP = "pop";
inline constexpr auto REPLACE = "replace";

// The bits of CLEAN_SCREEN
inline constexpr unsigned GPU = 1;
inline constexpr unsigned CPU = 2;
inline constexpr unsigned CLEAN_ASSETS = 4;

// The native stage size, as the root view found it
inline int stageWidth = 0;
inline int stageHeight = 0;

// Start-up
inline constexpr Topic<> CONFIG_WORLD_MODEL{"WorldConstConfigWorldModel"};
inline constexpr Topic<> LOAD_INIT_LIB{"WorldConstloadInitLib"};
inline constexpr Topic<> BUILD_THEME{"WorldConstbuildTheme"};
inline constexpr Topic<> SHOW_INDEX{"WorldConstshowIndex"};
inline constexpr Topic<> STARTUP_APP{"WorldConstStartupApp"};
inline constexpr Topic<> SWITCH_FIRST_SCREEN{"WorldConstswitchFirstScreen"};

// The whole-view switch, in the order of its steps
inline constexpr Topic<ScreenBatch> SWITCH_SCREEN{"WorldConstSwitchScreen"};
inline constexpr Topic<ScreenBatch> HIDE_SCREEN{"WorldConstHideScreen"};
inline constexpr Topic<std::shared_ptr<SwitchScreenVO>> SCREEN_PREPARE_READY{"WorldConstScreenPrepareReady"};
inline constexpr Topic<ScreenBatch> SCREEN_PREPARE_DATA_COMPLETE{"WorldConstScreenPrepareDataComplete"};
inline constexpr Topic<unsigned> CLEAN_SCREEN{"WorldConstCleanScreen"};
inline constexpr Topic<QString> REMOVE_GPU_LIBS{"WorldConstRemoveGpuLibs"};
inline constexpr Topic<std::shared_ptr<SwitchScreenVO>> SCREEN_ASSETS_LOADED{"WorldConstScreenAssetsLoaded"};
inline constexpr Topic<ScreenBatch> SCREEN_PREPARE_COMPLETE{"WorldConstScreenPrepareComplete"};
inline constexpr Topic<ScreenBatch> SWITCH_SCREEN_COMPLETE{"WorldConstSwtichScreenComplete"};
inline constexpr Topic<ScreenBatch> SHOW_SCREEN_COMPLETE{"WorldConstShowScreenComplete"};

// History
inline constexpr Topic<> POP_SCREEN{"WorldConstPopScreen"};
inline constexpr Topic<std::shared_ptr<SwitchScreenVO>> ADD_GPU_SCREEN_DATA{"WorldConstAddGpuScreenData"};
inline constexpr Topic<std::shared_ptr<SwitchScreenVO>> ADD_CPU_SCREEN_DATA{"WorldConstAddCpuScreenData"};
inline constexpr Topic<EnableScreenCommandVO> ENABLE_GPU_SCREENS{"WorldConstdisableGpuScreens"};

// The root view
inline constexpr Topic<bool> SET_MODAL{"WorldConstmodal"};
inline constexpr Topic<PopUpCommandVO> POPUP_SCREEN{"WorldConstPopUpScreen"};
inline constexpr Topic<std::shared_ptr<ScreenBaseMediator>> REMOVE_POPUP_SCREEN{"WorldConstRemovePopUpScreen"};
inline constexpr Topic<> CLEANUP_POPUP{"WorldConstCleanUpPopUp"};
inline constexpr Topic<> SHOW_BACK{"WorldConstShowBack"};
inline constexpr Topic<> HIDE_BACK{"WorldConstHideBack"};
inline constexpr Topic<AlertVo> ALERT_SHOW{"WorldConstalertShow"};

// Services
inline constexpr Topic<IPSpeedVO> CHECK_TO_RELOGIN{"WorldConstCheckToRelogin"};
inline constexpr Topic<> CHECK_SOCKET_CONNECT{"WorldConstCheckSocketConnect"};
inline constexpr Topic<bool> CHECK_SOCKET_RESULT{"WorldConstCheckSocketResult"};
inline constexpr Topic<> CHECK_TIME_LIMIT{"WorldConstcheckLimitTime"};
inline constexpr Topic<DataResultVO> CHECK_TIME_LIMIT_COMPLETE{"WorldConstcheckTimeLimitComplete"};
inline constexpr Topic<std::shared_ptr<UpLoadCommandVO>> UPLOAD_DEFAULT_INIT{"WorldConstUploadDefaultInit"};
inline constexpr Topic<double> SET_BG_MUSIC_VOLUME{"WorldConstSET_BG_MUSIC_VOLUME"};

} // namespace tendrel::WorldConst
