#pragma once

#include "platform/io/Files.h"
#include "shared/names/CoreConst.h"
#include "shared/names/WorldConst.h"

namespace tendrel {

/// One upload and its progress.
struct UpLoadCommandVO {
    QString file;
    QString toPath;
    qint64 process = 0; ///< The bytes that the server has acknowledged.
    qint64 segmentSize = 15'100;
    qint64 size = fileSize(file);
    QString describe;
    int fileid = 0;
    /// Its command sends `UploadProxy::readBytes` to the server as a change, with this record as the request's `para`
    /// and UPLOAD_SEGMENT_COMPLETE as its reply.
    Topic<std::shared_ptr<UpLoadCommandVO>> initCMD = WorldConst::UPLOAD_DEFAULT_INIT;
    Topic<std::shared_ptr<UpLoadCommandVO>> completeNotification = CoreConst::UPLOAD_COMPLETE;
    std::any completeParameter;
};

} // namespace tendrel
