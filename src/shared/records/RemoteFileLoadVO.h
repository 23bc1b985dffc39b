#pragma once

#include "platform/messaging/Topic.h"
#include "platform/runtime/Owner.h"

#include <QString>

#include <memory>
#include <optional>
#include <variant>

namespace tendrel {

struct UpdateListItemVO;

/// One download: what to fetch, where to put it and whom to tell. It also carries its own progress.
struct RemoteFileLoadVO {
    static constexpr auto DEFAULT = "Default";
    static constexpr auto USER_FILE = "UserFile";
    static constexpr auto DOWN_TYPE_PER = "PersonalFile";
    static constexpr auto DOWN_CHRISTMAS = "DownChristmas";
    static constexpr auto DOWN_MOMDAY = "DownMomDay";

    QString remotePath;
    QString localPath; ///< Below Global::requestFilePath(); a path that would leave it is refused.
    /// Sent once the file is in place: a topic with this request as its body, or a whole notification as it is.
    std::variant<Topic<RemoteFileLoadVO>, Notification> completeNotice;
    /// Sent instead when the download is refused, dropped or stopped. That may be before the request's send returns.
    Topic<RemoteFileLoadVO> failNotice;
    /// Once this has ended, the download asks for no further chunk and stops, as if cut off; without it, the download
    /// runs to its end.
    std::optional<Lifetime> requester;
    std::shared_ptr<UpdateListItemVO> updateVO; ///< The file-list entry, for an update download.
    QString downType = DEFAULT;
    bool sign = true;
    QString ver = "*"; ///< Names the temp file of the HTTP route.

    qint64 position = 0;     ///< Where to resume; 0 means after whatever the temp file holds.
    bool isModified = false; ///< The running exchange has brought the file further.
    bool isEnd = false;      ///< The file's last chunk has arrived.
    bool isHttpErr = false;  ///< The static-file server lacks the file.
    int restarts = 0;
    qint64 total = -1; ///< The size under which the temp file's bytes came; below 0 until the first chunk says.
};

} // namespace tendrel
