#pragma once

#include "framework/transfer/SaveTempFileVO.h"
#include "platform/messaging/Notifier.h"

// The steps of a download that run in the app's own core.
namespace tendrel {

/// Starts a download if there is room for it, or room can be made.
class RemoteFileLoadCommand final : public Command {
public:
    void execute(const RemoteFileLoadVO& download);

private:
    void refuse(const RemoteFileLoadVO& download);
};

/// Has a finished download put in place, and tells its requester.
class ContinuteFileDownloadCommand final : public Command {
public:
    void execute(const SaveTempFileVO& temp);

private:
    bool putInPlace(const SaveTempFileVO& temp);
};

/// Gives a finished temp file its final name.
class MoveTempFileCommand final : public Command {
public:
    void execute(const SaveTempFileVO& temp);
};

/// Reports a packaged file that is damaged.
class EasyDownloadCommand final : public Command {
public:
    void execute(const QString& path);
};

} // namespace tendrel
