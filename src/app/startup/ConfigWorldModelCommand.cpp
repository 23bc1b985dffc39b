#include "app/root/UiCommands.h"
#include "app/startup/StartupCommands.h"
#include "framework/assets/AssetCommands.h"
#include "framework/filesync/FileListCommands.h"
#include "framework/link/SilentRequestMediator.h"
#include "framework/login/ReplyErrorCommands.h"
#include "framework/switching/CleanUpCommands.h"
#include "framework/switching/DisplayCommands.h"
#include "framework/switching/HistoryCommands.h"
#include "framework/switching/PrepareViewProxy.h"
#include "framework/switching/SwitchModuleMediator.h"
#include "framework/switching/SwitchScreenCommand.h"
#include "framework/switching/SwitchScreenProxy.h"
#include "framework/switching/SwitchSteps.h"
#include "framework/trace/CheckTimeLimitCommand.h"
#include "framework/transfer/DownloadCommands.h"
#include "platform/messaging/Facade.h"
#include "shared/names/CoreConst.h"
#include "shared/names/WorldConst.h"

namespace tendrel {

void ConfigWorldModelCommand::execute() {
    sendNotification(CoreConst::STARTUP_STEP_BEGIN, "注册界面显示模块");
    auto& core = facade();

    core.registerCommand<SwitchScreenCommand>(WorldConst::SWITCH_SCREEN);
    core.registerCommand<ScreenPrepareReadyCommand>(WorldConst::SCREEN_PREPARE_READY);
    core.registerCommand<ScreenPrepareCompleteCommand>(WorldConst::SCREEN_PREPARE_COMPLETE);
    core.registerCommand<ScreenAssetsLoadedCommand>(WorldConst::SCREEN_ASSETS_LOADED);
    core.registerCommand<PopScreenCommand>(WorldConst::POP_SCREEN);
    core.registerCommand<CleanScreenCommand>(WorldConst::CLEAN_SCREEN);
    core.registerCommand<ScreenPrepareDataCompleteCommand>(WorldConst::SCREEN_PREPARE_DATA_COMPLETE);
    core.registerCommand<RemoveGpuLibsCommand>(WorldConst::REMOVE_GPU_LIBS);
    core.registerCommand<AddGpuScreenDataCommand>(WorldConst::ADD_GPU_SCREEN_DATA);
    core.registerCommand<AddCpuScreenDataCommand>(WorldConst::ADD_CPU_SCREEN_DATA);
    core.registerCommand<BuildMyTheme>(WorldConst::BUILD_THEME);
    core.registerCommand<LoadInitLibCommand>(WorldConst::LOAD_INIT_LIB);
    core.registerCommand<EnableGpuScreensCommand>(WorldConst::ENABLE_GPU_SCREENS);
    core.registerCommand<AlertShowCommand>(WorldConst::ALERT_SHOW);
    core.registerCommand<ShowStartupLoadingCommand>(CoreConst::SHOW_STARTUP_LOADING);
    core.registerCommand<HideStartupLoadingCommand>(CoreConst::HIDE_STARTUP_LOADING);
    core.registerCommand<LoginFailUICommand>(CoreConst::LOGIN_FAIL);
    core.registerCommand<ContinuteFileDownloadCommand>(CoreConst::CONTINUTE_FILE_DOWNLOADED);
    core.registerCommand<CommitUpdateCommand>(CoreConst::COMMIT_UPDATE);
    core.registerCommand<RemoveUpdateFileCommand>(CoreConst::REMOVE_UPDATE_FILE);
    core.registerCommand<MoveTempFileCommand>(CoreConst::OPER_TEMP_FILE);
    core.registerCommand<CheckTimeLimitCommand>(WorldConst::CHECK_TIME_LIMIT);

    core.registerProxy<PrepareViewProxy>();
    core.registerProxy<SwitchScreenProxy>();

    core.registerMediator<SwitchModuleMediator>();
    core.registerMediator<SilentRequestMediator>();
}

} // namespace tendrel
