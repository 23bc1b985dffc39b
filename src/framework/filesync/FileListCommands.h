#pragma once

#include "framework/filesync/UpdateListVO.h"
#include "platform/messaging/Notifier.h"

namespace tendrel {

class Reply;

/// Asks the server for a file list.
class GetUpdateListCommandByDefault final : public Command {
public:
    void execute(const std::shared_ptr<UpdateListVO>& list);
};

/// Adds each row of a good answer to the list that was asked for.
class RecUpdateListCommand final : public Command {
public:
    void execute(const Reply& reply);
};

/// Tells the server which versions were installed, if that is still due. Its completion is the server's answer.
class CommitUpdateCommand final : public Command {
public:
    void execute(const std::shared_ptr<UpdateListVO>& list);
};

/// Clears away what an update has left, and marks it as over.
class RemoveUpdateFileCommand final : public Command {
public:
    void execute();
};

/// Gathers the chunks of a library for as long as its exchange lasts.
class UpdateLibCommand final : public Command {
public:
    void execute(const Reply& reply);

private:
    static inline QByteArray buffer_;
};

} // namespace tendrel
