/*
 * Ties notification texts to the type of body that goes with them, so that a sender and a listener
 * naming the same constant agree on both. The constants are inline and constexpr, so the program
 * shares one object for each and needs no start-up code to build it. A Topic with empty brackets
 * names no body type. Many body types are only declared through Bodies.h, so code that builds or
 * reads such a body must include the type's own header. A new topic needs a text that no other one
 * uses; the compiler does not notice a clash.
 */
#pragma once

#include "platform/messaging/Topic.h"
#include "shared/names/Bodies.h"

/// The framework's notifications. Delivery goes by the exact text, so the odd spellings have to stay.
namespace tendrel::CoreConst {

// The texts below are written out whole rather than built from NAME, so changing NAME renames none
// of them.
inline constexpr auto NAME = "Core";

// The keys of the two cores
inline constexpr auto CORE = "core";
// CORE and BACKGROUND are plain character pointers, not topics. CORE differs from NAME by case
// alone, so a comparison has to respect case.
inline constexpr auto BACKGROUND = "background";

// Start-up
inline constexpr Topic<StartupOptions> STARTUP{"CoreStartup"};
inline constexpr Topic<StartupOptions> SETUP_DATA_WORKER{"CoresetupDataWorker"};
inline constexpr Topic<> BG_WORKER_READY{"CorebgWorkerReady"};
inline constexpr Topic<> WORKER_RUNNING{"CoreworkerRunning"};
inline constexpr Topic<> BOOT_COMPLETE{"CoreBootComplete"};
inline constexpr Topic<> INIT_ROOT{"CoreinitRoot"};
inline constexpr Topic<> START_GET_INITIALIZE_DATA{"CorestartGetInitializeData"};
inline constexpr Topic<> CORE_READY{"CorecoreReady"};
inline constexpr Topic<QString> STARTUP_STEP_BEGIN{"CorestartupStepBegin"};
// Differs from the text of SHOW_STARTUP_LOADING by the final r alone. The two are separate
// notifications, and a listener on one does not hear the other.
inline constexpr Topic<> SHOW_STARUP_INFOR{"CoreshowStartupInfor"};
// This text lacks the second t that SHOW_STARUP_INFOR has in Startup, so swapping show for hide in
// one does not give the other.
inline constexpr Topic<> HIDE_STARUP_INFOR{"CorehideStarupInfor"};
inline constexpr Topic<> CLEAN_STARUP_INFOR{"CorecleanStarupInfor"};
inline constexpr Topic<> GET_MAC_ADDRESS{"CoregetMacAddress"};
inline constexpr Topic<QString> SET_APP_NAME{"CoreSetAppName"};

// Requests and their replies
inline constexpr Topic<SendCommandVO> SEND_11{"Coresend11"};
// SEND_11, SEND_1N, BG_SEND, BEGIN_SEND and the two silent topics share one body type, so the
// compiler cannot notice when one is used in place of another.
inline constexpr Topic<SendCommandVO> SEND_1N{"Coresend1N"};
inline constexpr Topic<SendCommandVO> BG_SEND{"CorebgSend"};
inline constexpr Topic<DataResultVO> BG_SEND_COMPLETE{"CorebgSendComplete"};
// Carries the bare field list, not a SendCommandVO as BG_SEND does. Fields is a QList of a class
// that Bodies.h only declares, so building or reading one needs the header of Field.
inline constexpr Topic<Fields> BG_RESEND{"CorebgResend"};
inline constexpr Topic<SendCommandVO> BEGIN_SEND{"CorebeginSend"};
inline constexpr Topic<> CONTINUE_SEND_REQUEST{"CorecontinueSendRequest"};
inline constexpr Topic<> STOP_REC{"CorestopRec"};
inline constexpr Topic<> SEND_QUEUE{"CoresendQueue"};
inline constexpr Topic<SendCommandVO> SILENT_SEND{"CoresilentSend"};
inline constexpr Topic<SendCommandVO> SILENT_SENDED{"CoresilentSended"};
inline constexpr Topic<> CLEAN_SILENT_REQUESTS{"CorecleanSilentRequests"};
inline constexpr Topic<ReplyError> RECEIVE_ERROR{"CorereceiveError"};
inline constexpr Topic<> GET_SER_TIME{"CoreGetSerTime"};
inline constexpr Topic<DataResultVO> REC_SER_TIME{"CoreRecSerTime"};

// The gateway between the two cores
inline constexpr Topic<Notification> BACKGROUND_OPER{"CorebackgroundOper"};
// Here and in BACKGROUND_OPER the body is itself a notification. The outer text decides who is
// called, and the listener finds the inner notification in the body.
inline constexpr Topic<Notification> BACKGROUND_COMMAND{"CorebackgroundCommand"};
inline constexpr Topic<> RESTART_BG_WORKER{"CorerestartBGWorker"};
inline constexpr Topic<> KILL_BG_WORKER{"CorekillBGWorker"};
// A std::any can hold values of many types, so the compiler checks nothing here: sender and
// listener must agree on the stored type, and an any_cast by value to a different one throws
// std::bad_any_cast.
inline constexpr Topic<std::any> DETECT_DATA{"CoredetectData"};
inline constexpr Topic<std::any> REQUEST_QUIT{"CorerequestQuit"};
inline constexpr Topic<std::any> SAFETY_QUIT{"CoresafetyQuit"};

// The connection
inline constexpr Topic<ServerAddress> CONFIG_IP_PORT{"CoreconfigIPPort"};
inline constexpr Topic<LoginOptions> SOCKET_INIT{"CoreSocketInit"};
inline constexpr Topic<> SOCKET_CONNECTED{"CoresocketConnected"};
inline constexpr Topic<> CLOSE_SOCKET{"CorecloseSocket"};
inline constexpr Topic<> SOCKET_CLOSED{"CoresocketCloesed"};
inline constexpr Topic<> SOCKET_TIME_OUT{"CoresocketTimeOut"};
inline constexpr Topic<> NETWORK_ERROR{"CorenetworkError"};
inline constexpr Topic<> NETWORK_DISABLE{"CoresocketDisable"};
inline constexpr Topic<> SWITCH_NETWORK{"CoreswitchNetwork"};
inline constexpr Topic<> RELOGIN{"Corerelogin"};
inline constexpr Topic<LoginVO> RELOGIN_COMPLETE{"CorereloginComplete"};

// Login
inline constexpr Topic<LoginVO> LOGIN{"Corelogin"};
// This text and those of LOGIN_SUCCESS, LOGIN_SETTING and LOGIN_ERROR do not start with Core, nor
// do the three for uploads. Code that picked out notifications by that prefix would miss them.
inline constexpr Topic<DataResultVO> VERIFY_LOGIN_RESULT{"VerifyLoginResult"};
inline constexpr Topic<LoginVO> LOGIN_SUCCESS{"LoginSuccess"};
inline constexpr Topic<LoginSettingVO> LOGIN_SETTING{"LoginSettingCommand"};
inline constexpr Topic<QString> LOGIN_SETTING_COMPLETE{"CoreLoginSettingComplete"};
inline constexpr Topic<LoginVO> LOGIN_ERROR{"LoginError"};
// Takes a text, whereas LOGIN_ERROR takes a LoginVO, so one listener signature does not fit both.
inline constexpr Topic<QString> LOGIN_FAIL{"CoreloginFail"};
/// An attempt to log in has ended without success, for whatever reason, and whether the connection tries again.
inline constexpr Topic<LoginUnsuccessful> LOGIN_UNSUCCESSFUL{"CoreloginUnsuccessful"};
inline constexpr Topic<quint32> SET_OPERID{"CoresetOperid"};
// The body is a shared pointer: a copy of it leads to the same Player, so a change made through
// one copy shows through the others.
inline constexpr Topic<std::shared_ptr<Player>> UPDATE_PLAYER{"CoreupdatePlayer"};
inline constexpr Topic<std::any> CHECK_VERSION_COMPLETE{"CorecheckVersionComplete"};

// Lifecycle, messages and errors
inline constexpr Topic<> ACTIVATE{"Coreactivate"};
inline constexpr Topic<> DEACTIVATE{"CoredeActivate"};
inline constexpr Topic<> BEAT{"Corebeat"};
inline constexpr Topic<> STOP_BEAT{"CorestopBeat"};
inline constexpr Topic<ToastVO> TOAST{"Coretoast"};
inline constexpr Topic<RecordVO> FLOW_RECORD{"CoreFlowRecord"};
inline constexpr Topic<QString> ERROR_REPORT{"CoreerrorReport"};
inline constexpr Topic<QString> SEND_ERR{"CoreSendErrorInfo"};
inline constexpr Topic<DataResultVO> REC_ERR_INFOR{"CoreSendErrSucc"};

// Progress
inline constexpr Topic<bool> LOADING{"CoreLoading"};
// SHOW_LOADING and HIDE_LOADING are two texts without a body, while LOADING puts its state in a
// bool. A listener on one form does not hear the other.
inline constexpr Topic<> SHOW_LOADING{"CoreshowLoading"};
inline constexpr Topic<> HIDE_LOADING{"CorehideLoading"};
inline constexpr Topic<> SHOW_BUSY{"CoreshowBusy"};
inline constexpr Topic<QString> LOADING_MSG{"CoreLoadingMsg"};
inline constexpr Topic<> LOADING_INIT_PROCESS{"CoreLoadingInitProcess"};
inline constexpr Topic<> LOADING_CLOSE_PROCESS{"CoreLoadingCloseProcess"};
inline constexpr Topic<LoadProgress> LOADING_TOTAL_PROCESS_MSG{"CoreLoadingTotalProcessMSG"};
// A qint64 here and in LOADING_PROCESS leaves room for values past 2147483647, where a 32-bit int
// ends; a listener that narrows them loses that.
inline constexpr Topic<qint64> LOADING_TOTAL{"CoreLoadingTotal"};
inline constexpr Topic<qint64> LOADING_PROCESS{"CoreLoadingProcess"};
inline constexpr Topic<> SHOW_STARTUP_LOADING{"CoreshowStartupInfo"};
inline constexpr Topic<> HIDE_STARTUP_LOADING{"CorehideStartupLoading"};

// Downloads
inline constexpr Topic<RemoteFileLoadVO> REMOTE_FILE_LOAD{"CoreRemoteFileLoad"};
inline constexpr Topic<RemoteFileLoadVO> REQUEST_FILE_DATA{"CorerequestFileData"};
inline constexpr Topic<RemoteFileLoadVO> CALL_BACK_COMMAND{"CoreCallBackCommand"};
// Despite the name, the body is a DataResultVO; SaveTempFileVO belongs to the three topics that
// follow.
inline constexpr Topic<DataResultVO> SAVE_TEMP_FILE{"CoreSaveTempFile"};
inline constexpr Topic<SaveTempFileVO> FILE_DOWNLOADED{"CoreFileDownloaded"};
inline constexpr Topic<SaveTempFileVO> CONTINUTE_FILE_DOWNLOADED{"CorecontinuteFileDownload"};
inline constexpr Topic<SaveTempFileVO> OPER_TEMP_FILE{"CoreOperTempFile"};
inline constexpr Topic<> CANCEL_DOWNLOAD{"CorecancelDownLoad"};
inline constexpr Topic<> ENABLE_CANCEL_DOWNLOAD{"CoreenableCancelDownLoad"};
inline constexpr Topic<> DISABLE_CANCEL_DOWNLOAD{"CoredisableCancelDownLoad"};
inline constexpr Topic<> DOWNLOAD_STOPED{"CoredownloadStoped"};
inline constexpr Topic<std::any> DOWNLOAD_CANCELED{"CoredownloadCanceled"};
inline constexpr Topic<> FILE_DOWNLOADED_CANCELED{"CoreFileDownloadedCanceled"};
inline constexpr Topic<StaticFileVO> FILE_LOADING_COMPLETE{"CorefileLoadingComplete"};
// Shares its body type with FILE_LOADING_COMPLETE, so a handler used for both has to look at the
// topic to know which one arrived.
inline constexpr Topic<StaticFileVO> DOWN_LOAD_ERR{"CoredownLoadErr"};
inline constexpr Topic<QString> EASY_DOWNLOAD{"CoreEasyDownload"};

// Uploads
inline constexpr Topic<std::shared_ptr<UpLoadCommandVO>> UPLOAD_FILE{"UploadFile"};
// Takes a DataResultVO, unlike UPLOAD_FILE and UPLOAD_COMPLETE, which pass an UpLoadCommandVO by
// shared pointer.
inline constexpr Topic<DataResultVO> UPLOAD_SEGMENT_COMPLETE{"UploadSegmentComplete"};
inline constexpr Topic<std::shared_ptr<UpLoadCommandVO>> UPLOAD_COMPLETE{"UploadComplete"};

// Assets and modules
inline constexpr Topic<> INITIALIZE_ASSETS_CONFIG{"CoreInitializeAssetsConfig"};
inline constexpr Topic<FileVO> FILE_LOAD{"CoreloadFile"};
inline constexpr Topic<AssetsLoadVO> ASSETS_LOAD{"CoreassetsLoad"};
inline constexpr Topic<LoadedFile> ASSETS_SAVE{"CoreassetsSave"};
inline constexpr Topic<> LOAD_NEXT_LIB{"CoreloadNextLib"};
inline constexpr Topic<DataResultVO> LOAD_SWF_BYTES{"CoreloadSWFBytes"};
inline constexpr Topic<> LIB_INITIALIZED{"CoreLibInitialized"};
inline constexpr Topic<QStringList> LOAD_MODULES{"CoreLoadModules"};
// Has load in lower case where LOAD_MODULES has Load, so its text is not that of LOAD_MODULES with
// Complete added.
inline constexpr Topic<> LOAD_MODULES_COMPLETE{"CoreloadModulesComplete"};
// Copying a batch copies its pointers, not the entries, so what one step fills in is there for the
// holders of other copies.
inline constexpr Topic<ScreenBatch> SWITCH_MODULE{"CoreswitchModule"};

// Updates of the app and of its files
inline constexpr Topic<InstallAppCommandVO> INSTALL_APP_COMMAND{"CoreInstallAppCommand"};
inline constexpr Topic<std::shared_ptr<UpdateListVO>> GET_UPDATE_LIST{"CoreGetUpdateList"};
inline constexpr Topic<DataResultVO> REC_UPDATE_LIST{"CoreRecUpdateList"};
inline constexpr Topic<std::shared_ptr<UpdateListVO>> UPDATE_READY{"CoreUpdateReady"};
inline constexpr Topic<std::shared_ptr<UpdateListVO>> CHECK_UPDATE_FILES{"CoreCheckUpdateFiles"};
inline constexpr Topic<std::shared_ptr<UpdateListVO>> CHECK_UPDATE_FILES_COMPLETE{"CorecheckUpdateFilesComplete"};
inline constexpr Topic<UpdateFilesVO> UPDATE_FILES{"CoreUpdateFiles"};
// Carries a single UpdateListItemVO, where CHECK_UPDATE_FILES and UPDATE_ASSETS carry the whole
// list.
inline constexpr Topic<std::shared_ptr<UpdateListItemVO>> UPDATE_SINGLE_FILE_COMPLETE{"CoreUpdateSingleFileComplete"};
inline constexpr Topic<std::shared_ptr<UpdateListVO>> UPDATE_ASSETS{"CoreUpdateAssets"};
inline constexpr Topic<std::any> UPDATE_COMPLETE{"CoreUpdateComplete"};
inline constexpr Topic<DataResultVO> UPDATE_LIB{"CoreupdateLib"};
inline constexpr Topic<LocalFilesLoadCommandVO> LOCAL_FILES_LOAD{"CoreLocalFilesLoad"};
inline constexpr Topic<LocalFilesLoadCommandVO> LOCAL_FILES_LOAD_UPDATE_COMPLETE{"CoreLocalFilesLoadUpdateComplete"};
inline constexpr Topic<std::shared_ptr<UpdateListVO>> OPER_UPDATE{"CoreoperUpdate"};
inline constexpr Topic<> OPER_UPDATE_COMPLETE{"CoreoperUpdateComplete"};
inline constexpr Topic<std::shared_ptr<UpdateListVO>> COMMIT_UPDATE{"CorecommitUpdate"};
// The body is a std::any, although COMMIT_UPDATE has a typed one, so a listener has to know what
// to cast it to.
inline constexpr Topic<std::any> COMMIT_UPDATE_COMPLETE{"CorecommitUpdateComplete"};
inline constexpr Topic<> REMOVE_UPDATE_FILE{"CoreremoveUpdateFile"};

// Sound
inline constexpr Topic<SoundVO> SOUND_PLAY{"CoresoundPlay"};
inline constexpr Topic<std::any> SOUND_STOP{"CoresoundStop"};
inline constexpr Topic<LoadSoundEffectVO> LOAD_EFFECT_SOUND{"CoreloadEffectSound"};
inline constexpr Topic<PlaySoundEffectVO> PLAY_EFFECT_SOUND{"CoreplayEffectSound"};
inline constexpr Topic<QString> REMOVE_EFFECT_SOUND{"CoreremoveEffectSound"};
// The bool may be false, so a listener must read the body and not take the arrival itself for a
// request to mute.
inline constexpr Topic<bool> MUTE_EFFECT_SOUND{"CoremuteEffectSound"};
inline constexpr Topic<> CHECK_OVUSERVICE_ROOT{"CoreCheckOvuServiceRoot"};

} // namespace tendrel::CoreConst
