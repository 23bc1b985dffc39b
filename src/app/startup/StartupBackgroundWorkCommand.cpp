#include "app/startup/StartupBackgroundWorkCommand.h"

#include "components/sound/SoundCommands.h"
#include "components/sound/SoundProxy.h"
#include "framework/filesync/CheckUpdateFilesCommand.h"
#include "framework/filesync/OperUpdateCommand.h"
#include "framework/link/SocketCommands.h"
#include "framework/login/ErrorReport.h"
#include "framework/login/LoginCommands.h"
#include "framework/login/ReloginCompleteCommand.h"
#include "framework/settings/IPReaderProxy.h"
#include "framework/trace/FlowRecordProxy.h"
#include "framework/transfer/RequestFileDataCommand.h"
#include "framework/transfer/SaveTempFileMediator.h"
#include "framework/transfer/StaticFileMediator.h"
#include "platform/messaging/Facade.h"
#include "shared/names/CoreConst.h"
#include "shared/stores/CacheProxy.h"
#include "shared/stores/DataBaseProxy.h"

namespace tendrel {

void StartupBackgroundWorkCommand::execute(const StartupOptions& options) {
    auto& core = facade();

    core.registerCommand<SocketInitCommand>(CoreConst::SOCKET_INIT);
    core.registerCommand<BGSendCommand>(CoreConst::BG_SEND);
    core.registerCommand<LoginCommand>(CoreConst::LOGIN);
    core.registerCommand<LoginSettingCommand>(CoreConst::LOGIN_SETTING);
    core.registerCommand<VerifyLoginResultCommand>(CoreConst::VERIFY_LOGIN_RESULT);
    core.registerCommand<LoginSuccessCommand>(CoreConst::LOGIN_SUCCESS);
    core.registerCommand<LoginErrorCommand>(CoreConst::LOGIN_ERROR);
    core.registerCommand<LoginFailCommand>(CoreConst::LOGIN_FAIL);
    core.registerCommand<RequestFileDataCommand>(CoreConst::REQUEST_FILE_DATA);
    core.registerCommand<ReloginCompleteCommand>(CoreConst::RELOGIN_COMPLETE);
    core.registerCommand<SwitchNetworkCommand>(CoreConst::SWITCH_NETWORK);
    core.registerCommand<ReloginCommand>(CoreConst::RELOGIN);
    core.registerCommand<SharedSendErrorCommand>(CoreConst::SEND_ERR);
    core.registerCommand<StopRecCommand>(CoreConst::STOP_REC);
    core.registerCommand<CheckUpdateFilesCommand>(CoreConst::CHECK_UPDATE_FILES);
    core.registerCommand<OperUpdateCommand>(CoreConst::OPER_UPDATE);
    core.registerCommand<SoundPlayCommand>(CoreConst::SOUND_PLAY);
    core.registerCommand<SoundStopCommand>(CoreConst::SOUND_STOP);

    core.registerProxy<SocketProxy>(PackData::app);
    core.registerProxy<CacheProxy>();
    core.registerProxy<SoundProxy>();
    core.registerProxy<IPReaderProxy>();
    if (!options.noRecord) {
        core.registerProxy<DataBaseProxy>();
        startTrace(core, Facade::core());
    }

    core.registerMediator<SaveTempFileMediator>();
    core.registerMediator<StaticFileMediator>();
}

} // namespace tendrel
