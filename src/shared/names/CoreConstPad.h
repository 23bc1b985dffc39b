#pragma once

#include "shared/names/CoreConst.h"

/// The framework's notifications that only the pad uses. They are listed so that this app never takes one of their
/// names.
namespace tendrel::CoreConst {

inline constexpr Topic<std::any> MEDIATE_VIEW{"CoreMediateView"};
inline constexpr Topic<std::any> EXECUSESCRIPTNEW{"Coreexecusescriptnew"};
inline constexpr Topic<std::any> CHECK_OVU_IOS_VER{"CoreCheckOvuIosVer"};
inline constexpr Topic<std::any> CHECK_OVU_IOS_VER_COMPLETE{"CoreCheckOvuIosVerComplete"};
inline constexpr Topic<std::any> SOUND_LOAD_KILL{"CoresoundLoadKill"};
inline constexpr Topic<std::any> IM_LOGIN{"CoreimLogin"};
inline constexpr Topic<std::any> CALL_IM{"CorecallIM"};
inline constexpr Topic<std::any> CLOSE_IM{"CorecloseIM"};
inline constexpr Topic<std::any> CALL_ALERT{"CorecallAlert"};
inline constexpr Topic<std::any> BEATING{"Corebeating"};
inline constexpr Topic<std::any> READ_BUFF{"CorereadBuff"};
inline constexpr Topic<std::any> START_TIMER{"CorestartTimer"};
inline constexpr Topic<std::any> SCRIPT_COMPLETE{"CorescriptComplete"};
inline constexpr Topic<std::any> COMMAND_SCRIPT_COMPLETE{"CorecommandScriptComplete"};
inline constexpr Topic<std::any> FUN_START{"CorefunStart"};
inline constexpr Topic<std::any> CONFIG{"Coreconfig"};
inline constexpr Topic<std::any> WORD_LEARINNG_ITEM_FINISH{"CoreWordLearinngItemFinish"};
inline constexpr Topic<std::any> WORD_LEARINNG_FINISH{"WordLearinngFinish"};
inline constexpr Topic<std::any> EVAL{"CoreEval"};
inline constexpr Topic<std::any> SETUP_UPDATER_WORKER{"CoresetupUpdaterWorker"};
inline constexpr Topic<std::any> SETUP_DATA_WORKER_COMPLETE{"CoresetupDataWorkerComplete"};
inline constexpr Topic<std::any> UPDATE_ALL{"CoreUpdateAll"};
inline constexpr Topic<std::any> SETTING{"CoreSetting"};
inline constexpr Topic<std::any> PLAYER_READY{"CoreplayerReady"};
inline constexpr Topic<std::any> HIDE_ALL_MENU_PANELS{"CorehideAllMenuPanels"};
inline constexpr Topic<std::any> SAVEUSER{"Coresaveuser"};
inline constexpr Topic<std::any> CHECK_VERSION{"CoreCheckVersion"};
inline constexpr Topic<std::any> SYN_PAD_TIME{"CoreSynPadTime"};
inline constexpr Topic<std::any> SYN_PAD_TIME_COMPLETE{"CoreSynPadTimeComplete"};
inline constexpr Topic<std::any> SWITCH_KEYBOARD_INPUT{"CoreswitchKeyboardInput"};
inline constexpr Topic<std::any> DATA_INITIALISED{"CoredataInitialised"};
inline constexpr Topic<std::any> RE_GET_INITIALIZE_DATA{"CorereGetInitializeData"};
inline constexpr Topic<std::any> READ_TEXT{"CorereadText"};
inline constexpr Topic<std::any> CLOSE_FACE_SHOW{"CorecloseFaceShow"};
inline constexpr Topic<std::any> DRAG_FACE_MOVE{"CoredragFaceMove"};
inline constexpr Topic<std::any> SHOW_DICTIONARY{"CoreShowDictionary"};
inline constexpr Topic<std::any> SHOW_POP_UP_MENU{"CoreShowPopUpMenu"};
inline constexpr Topic<std::any> CLOSE_POP_UP_MENU{"CoreClosePopUpMenu"};
inline constexpr Topic<std::any> SHOW_BONUS{"CoreShowBonus"};
inline constexpr Topic<std::any> CLOSE_BONUS{"CoreCloseBonus"};
inline constexpr Topic<std::any> UPDATE_GAME_SERVICE{"CoreupdateGameService"};
inline constexpr Topic<std::any> EXECUTE_GAME_SERVICE{"CoreexecuteGameService"};
inline constexpr Topic<std::any> INVOKE{"Coreinvoke"};
inline constexpr Topic<std::any> FIRST_VIEW_READY{"CorefirstViewReady"};
inline constexpr Topic<std::any> ENTER_NEXT_TASK_VIEW{"CoreEnterNextTaskView"};
inline constexpr Topic<std::any> APP_ERR{"CoreappErr"};
inline constexpr Topic<std::any> FILL_BLANKS_MESSAGE{"CoreFillBlanksMessage"};
inline constexpr Topic<std::any> FILL_BLANKS_INITIALIZED{"CoreFillBlanksInitialized"};
inline constexpr Topic<std::any> SHOW_POP_UP_TIPS{"CoreShowPopUpTips"};
inline constexpr Topic<std::any> SHOW_MP_3_PLAYER{"CoreShowMp3Player"};
inline constexpr Topic<std::any> SHOW_CAMERA{"CoreShowCamera"};
inline constexpr Topic<std::any> STAGE_WEB_VIEW_READY{"CoreStageWebViewReady"};
inline constexpr Topic<std::any> WEB_PAGE_LOADED{"CorewebPage_Loaded"};
inline constexpr Topic<std::any> RECOVER_BTN{"recoverBtn"};
inline constexpr Topic<std::any> TEXT_FIELD_DRAW_BEGIN{"TextFieldDrawBegin"};
inline constexpr Topic<std::any> TEXT_FIELD_DRAW_END{"TextFieldDrawEnd"};
inline constexpr Topic<std::any> TEXT_FIELD_DRAW_UPDATE{"TextFieldDrawUpdate"};
inline constexpr Topic<std::any> INUP_PAD_INFO{"CoreGET_VERSION"};
inline constexpr Topic<std::any> REC_VERSION{"CoreREC_VERSION"};
inline constexpr Topic<std::any> RESIZE{"Coreresize"};
inline constexpr Topic<std::any> MANUAL_LOADING{"CoremanualLoading"};
inline constexpr Topic<std::any> HIDE_ALERT_WINDOW{"CoreHideAlertWindow"};
inline constexpr Topic<std::any> FIX{"Corefix"};
inline constexpr Topic<std::any> CHECK_LOGIN_TIME{"CoreCheckLoginTime"};
inline constexpr Topic<std::any> LOAD_APP_MODULES{"CoreLoadAppModules"};
inline constexpr Topic<std::any> TEST_N{"CoreTestN"};
inline constexpr Topic<std::any> REFRESH_LOADING{"CorerefreshLoading"};
inline constexpr Topic<std::any> SEND_JUMP_URI{"CoresendJumpUri"};
inline constexpr Topic<std::any> INSTALL_SYS_APP_COMPLETE{"CoreInstallSysAppComplete"};
inline constexpr Topic<std::any> INSTALL_GAME_COMPLETE{"CoreInstallGameComplete"};
inline constexpr Topic<std::any> CHECK_APP_VERSION{"CoreCheckAppVersion"};
inline constexpr Topic<std::any> CHECK_APP_ROOT{"CoreCheckAppRoot"};
inline constexpr Topic<std::any> CHECK_APP_ROOT_COMPLETE{"CoreCheckAppRootComplete"};
inline constexpr Topic<std::any> CONNECT_UPDATER{"CoreconnectUpdater"};
inline constexpr Topic<std::any> SEND_LOGIN{"CoresendLogin"};
inline constexpr Topic<std::any> START_SETTING{"CorestartSetting"};
inline constexpr Topic<std::any> NOTIFICATION_PREP{"CoreNotificationPrep"};
inline constexpr Topic<std::any> UPDATER_READY{"CoreupdaterReady"};
inline constexpr Topic<std::any> EXIT_UPDATER{"CoreexitUpdater"};
inline constexpr Topic<std::any> GAME_DOWNLOAD_COMPLETE{"CoreGameDownloadComplete"};
inline constexpr Topic<std::any> RUN_UPDATE{"CorerunUpdate"};
inline constexpr Topic<std::any> INSTALL_UPDATE{"CoreinstallUpdate"};
inline constexpr Topic<std::any> INSTALL_UPDATE_COMPLETE{"CoreinstallUpdateComplete"};
inline constexpr Topic<std::any> REMIND_UPDATE_COMPLETE{"CoreremindUpdateComplete"};
inline constexpr Topic<std::any> ACCEPT_RESTART{"CoreacceptRestart"};
inline constexpr Topic<std::any> REMIND_LATER{"CoreremindLater"};
inline constexpr Topic<std::any> START_BEAT{"CorestartBeat"};
inline constexpr Topic<std::any> BEAT_REC{"CoreBeatRec"};
inline constexpr Topic<std::any> SET_BEAT_DUR{"CoresetBeatDur"};
inline constexpr Topic<std::any> OPER_RECORD{"CoreoperRecord"};
inline constexpr Topic<std::any> BROADCAST{"Corebroadcast"};
inline constexpr Topic<std::any> UPDATE_NETWORK_SPEED{"CoreupdateNetworkSpeed"};
inline constexpr Topic<std::any> CANCEL_SWITCH{"CorecancelSwitch"};
inline constexpr Topic<std::any> SHOW_NET_WORK{"CoreshowNetWork"};
inline constexpr Topic<std::any> HIDE_NET_WORK{"CorehideNetWork"};
inline constexpr Topic<std::any> DOWN_LOAD_UI_ERR{"CoredownLoadUIErr"};
inline constexpr Topic<std::any> INSTALL_APP{"installApp"};
inline constexpr Topic<std::any> HIDEBACK{"Corehideback"};
inline constexpr Topic<std::any> SHOWBACK{"Coreshowback"};

// This app keeps its own values in TendrelConst.
inline QString API_KEY;
inline QString OVU_IOS_ID;

} // namespace tendrel::CoreConst
