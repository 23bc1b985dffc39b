#pragma once

#include "framework/filesync/UpdateListVO.h"
#include "platform/messaging/Notifier.h"

namespace tendrel {

/// Installs the finished temp files of a list. After each, the update record gains a line with the list's state.
class OperUpdateCommand final : public Command {
public:
    void execute(const std::shared_ptr<UpdateListVO>& list);
};

} // namespace tendrel
