#include "app/root/UiCommands.h"
#include "app/services/SendErrorCommand.h"
#include "app/startup/StartupCommands.h"
#include "app/startup/StartupMediators.h"
#include "app/update/CheckTendrelVersionCommand.h"
#include "app/update/InstallAppCommand.h"
#include "components/sound/BGMusicManagerMediator.h"
#include "components/sound/SoundCommands.h"
#include "components/sound/SoundProxy.h"
#include "components/sound/SoundeffectsMediator.h"
#include "framework/assets/AssetCommands.h"
#include "framework/assets/AssetLibProxy.h"
#include "framework/assets/FileLoadProxy.h"
#include "framework/filesync/FileListCommands.h"
#include "framework/filesync/FileSetCommands.h"
#include "framework/filesync/UpdateProxy.h"
#include "framework/lifecycle/SystemNotificationMediator.h"
#include "framework/link/ServerQueries.h"
#include "framework/login/ReloginCompleteCommand.h"
#include "framework/login/ReplyErrorCommands.h"
#include "framework/settings/ConfigProxy.h"
#include "framework/settings/IPReaderProxy.h"
#include "framework/settings/TendrelConfigProxy.h"
#include "framework/switching/CleanUpCommands.h"
#include "framework/transfer/DownloadCommands.h"
#include "framework/transfer/UploadProxy.h"
#include "platform/messaging/Facade.h"
#include "shared/names/CoreConst.h"
#include "shared/names/TendrelConst.h"
#include "shared/names/WorldConst.h"
#include "shared/records/Reply.h"
#include "shared/state/TimeProxy.h"
#include "shared/stores/CacheProxy.h"
#include "shared/stores/DataBaseProxy.h"

namespace tendrel {

void ModelPrepCommand::execute() {
    sendNotification(CoreConst::STARTUP_STEP_BEGIN, "注册核心功能");
    auto& core = facade();

    core.registerCommand<FileLoadCommand>(CoreConst::FILE_LOAD);
    core.registerCommand<SoundPlayCommand>(CoreConst::SOUND_PLAY);
    core.registerCommand<AssetSaveCommand>(CoreConst::ASSETS_SAVE);
    core.registerCommand<ReceiveErrorCommand>(CoreConst::RECEIVE_ERROR);
    core.registerCommand<SoundStopCommand>(CoreConst::SOUND_STOP);
    core.registerCommand<UpdateLibCommand>(CoreConst::UPDATE_LIB);
    core.registerCommand<LoadNextLibCommand>(CoreConst::LOAD_NEXT_LIB);
    core.registerCommand<ReloginCompleteCommand>(CoreConst::RELOGIN_COMPLETE);
    core.registerCommand<ToastCommand>(CoreConst::TOAST);
    core.registerCommand<AssetsLoadCommand>(CoreConst::ASSETS_LOAD);
    core.registerCommand<LoadSwfBytes>(CoreConst::LOAD_SWF_BYTES);
    core.registerCommand<RemoteFileLoadCommand>(CoreConst::REMOTE_FILE_LOAD);
    core.registerCommand<UpdateSingleFileCompleteCommand>(CoreConst::UPDATE_SINGLE_FILE_COMPLETE);
    core.registerCommand<InitializeAssetsConfigCommand>(CoreConst::INITIALIZE_ASSETS_CONFIG);
    core.registerCommand<UpdateFilesCommand>(CoreConst::UPDATE_FILES);
    core.registerCommand<LocalFilesLoadCommand>(CoreConst::LOCAL_FILES_LOAD);
    core.registerCommand<LocalFilesLoadUpdateCompleteCommand>(CoreConst::LOCAL_FILES_LOAD_UPDATE_COMPLETE);
    core.registerCommand<RecUpdateListCommand>(CoreConst::REC_UPDATE_LIST);
    core.registerCommand<UpdateAssetsCommand>(CoreConst::UPDATE_ASSETS);
    core.registerCommand<GetSerTimeCommand>(CoreConst::GET_SER_TIME);
    core.registerCommand<EasyDownloadCommand>(CoreConst::EASY_DOWNLOAD);
    core.registerCommand<CheckSocketCommand>(WorldConst::CHECK_SOCKET_CONNECT);
    core.registerCommand<InitRootCommand>(CoreConst::INIT_ROOT);
    core.registerCommand<CheckVersionCompleteCommand>(CoreConst::CHECK_VERSION_COMPLETE);
    core.registerCommand<LoadInitLibCommand>(WorldConst::LOAD_INIT_LIB);
    core.registerCommand<SendErrorCommand>(TendrelConst::TENDREL_SEND_ERR);
    core.registerCommand<LibInitializedCommand>(CoreConst::LIB_INITIALIZED);
    core.registerCommand<GetUpdateListCommandByDefault>(CoreConst::GET_UPDATE_LIST);
    core.registerCommand<HideScreenCommand>(WorldConst::HIDE_SCREEN);
    core.registerCommand<CheckTendrelVersionCommand>(TendrelConst::CHECK_AGENTAPP_VERSION);
    core.registerCommand<InstallAppCommand>(CoreConst::INSTALL_APP_COMMAND);

    core.registerProxy<DataBaseProxy>();
    core.registerProxy<CacheProxy>();
    core.registerProxy<FileLoadProxy>();
    core.registerProxy<AssetLibProxy>();
    core.registerProxy<UpdateProxy>();
    core.registerProxy<ConfigProxy>();
    core.registerProxy<TimeProxy>();
    core.registerProxy<UploadProxy>();
    core.registerProxy<IPReaderProxy>();
    core.registerProxy<SoundProxy>();
    core.registerProxy<TendrelConfigProxy>();

    core.registerMediator<AppInitMediator>();
    core.registerMediator<SystemNotificationMediator>();
    core.registerMediator<SoundeffectsMediator>();
    core.registerMediator<BGMusicManagerMediator>();
    core.registerMediator<GetTendrelInitDataMediator>();

    sendNotification(CoreConst::INITIALIZE_ASSETS_CONFIG);
    sendNotification(CoreConst::BOOT_COMPLETE);
}

} // namespace tendrel
