#pragma once

#include "shared/records/RemoteFileLoadVO.h"

namespace tendrel {

/// A download together with the temp file that it is written to.
struct SaveTempFileVO {
    QString file;
    RemoteFileLoadVO remoteFileLoadVO;
    qint64 offset = 0; ///< Where the running exchange was asked to start.
};

} // namespace tendrel
