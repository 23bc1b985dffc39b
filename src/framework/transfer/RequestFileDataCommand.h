#pragma once

#include "platform/messaging/Notifier.h"
#include "shared/records/RemoteFileLoadVO.h"

namespace tendrel {

/// The temp file that a download over the server link is written to. Nothing when it, or the file, would lie outside
/// the app's storage.
std::optional<QString> tempFileOf(const RemoteFileLoadVO& download);

/// Asks the server for a download's next chunks, or hands music and videos to the HTTP route. The gateway runs it for
/// each chunk request of a download: the writer's call for the next one passes the gateway first.
class RequestFileDataCommand final : public Command {
public:
    void execute(RemoteFileLoadVO download, const QString& type);
};

} // namespace tendrel
