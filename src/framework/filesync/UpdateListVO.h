#pragma once

#include "platform/messaging/Topic.h"

#include <QString>

#include <any>
#include <memory>
#include <optional>
#include <vector>

namespace tendrel {

struct DataResultVO;

/// One file of a server's list, and how far the local copy has come.
struct UpdateListItemVO {
    QString wbid;   ///< The server's identifier of the file.
    QString wfname; ///< Its path in the local folder.
    QString wbfkind;
    QString version;
    bool inneed = false;
    std::optional<qint64> size;
    QString crc; ///< The CRC-32 as decimal text, if the list has one.

    bool hasLoaded = false; ///< The file is there and correct, though perhaps not yet in place.
    bool isUpdate = false;  ///< Nothing is left to do: it is current, skipped or installed.

    /// The suffix of its name, such as "swf" or "db".
    QString type() const;
    bool isDatabase() const { return type() == "db"; }
    bool isAppPackage() const;
    /// On Android the system installs the app's own package, so it is neither compared nor downloaded.
    bool isLeftToSystem() const;
};

/// Shared, because every step of an update marks the same entries.
using UpdateFileSet = std::vector<std::shared_ptr<UpdateListItemVO>>;

/// A server's file list, and the request for it.
struct UpdateListVO {
    Topic<DataResultVO> completeNotice; ///< Receives the answer, once, with the rows of the list.
    std::any completeNoticeParameters;
    QString updateType = "u"; ///< "f" and "a" ask for all files, anything else for the newer ones.
    QString fileType = "SWF0";
    UpdateFileSet list;

    /// The same request, with no entries.
    UpdateListVO clone() const { return {completeNotice, completeNoticeParameters, updateType, fileType}; }
};

/// Asks for the outdated files of a set to be downloaded.
struct UpdateFilesVO {
    UpdateFileSet files;
    Topic<UpdateFilesVO> completeNotice;
    std::any completeNoticeParameters;
    bool cancelable = false;
    bool doChecking = false;
};

/// Asks for the same, and then for the set's code modules to be loaded.
struct LocalFilesLoadCommandVO {
    UpdateFileSet files;
    Notification completeNotice;
};

namespace MyUtils {

/// Keeps only the entries whose local file has another size than the listed one.
void MaterialCmp(UpdateListVO& files);

} // namespace MyUtils
} // namespace tendrel
