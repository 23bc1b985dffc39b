#include "framework/login/ReplyErrorCommands.h"

#include "shared/names/CoreConst.h"
#include "shared/records/ToastVO.h"

namespace tendrel {
namespace {

constexpr auto CREDENTIALS_INVALID = "M10";

} // namespace

void ReceiveErrorCommand::execute(const ReplyError& error) {
    sendNotification(CoreConst::TOAST, {error.message.isEmpty() ? error.status : error.message});
    if (error.status == CREDENTIALS_INVALID)
        sendNotification(CoreConst::LOGIN_FAIL, {});
}

void LoginFailUICommand::execute() {
    sendNotification(CoreConst::LOADING, false);
}

} // namespace tendrel
