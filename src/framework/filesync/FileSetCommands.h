#pragma once

#include "framework/filesync/UpdateListVO.h"
#include "platform/messaging/Notifier.h"

// The three ways to start downloading a set differ only in what they send when it is done.
namespace tendrel {

class UpdateFilesCommand final : public Command {
public:
    void execute(const UpdateFilesVO& request);
};

class UpdateAssetsCommand final : public Command {
public:
    void execute(const std::shared_ptr<UpdateListVO>& list);
};

class LocalFilesLoadCommand final : public Command {
public:
    void execute(const LocalFilesLoadCommandVO& request);
};

/// Goes on with the set after each finished download.
class UpdateSingleFileCompleteCommand final : public Command {
public:
    void execute(const std::shared_ptr<UpdateListItemVO>& entry);
};

/// Loads the code modules of a set that has become current.
class LocalFilesLoadUpdateCompleteCommand final : public Command {
public:
    void execute(const LocalFilesLoadCommandVO& request);
};

} // namespace tendrel
