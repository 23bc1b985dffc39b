#pragma once

#include "framework/transfer/HttpDownload.h"
#include "platform/io/FileStream.h"
#include "shared/records/RemoteFileLoadVO.h"

namespace tendrel {

/// One download from the static-file server.
struct StaticFileVO {
    QString remotePath;
    QString localPath;
    QString ver = "*";
    RemoteFileLoadVO data;
    bool isMiss = false; ///< The server lacks the file, or is out of service.
};

/// Where a file from the static-file server is gathered until it is complete; nothing for a path that would leave it.
std::optional<QString> staticTempFileOf(const QString& remotePath, const QString& ver);

/// Fetches a file over HTTP into a temp file, resuming after what that already holds, and puts it in place.
/// It reports to the app's core.
class StaticFileLoader final : public virtual Owner {
public:
    StaticFileLoader();

    /// Raised instead of the failure when the file has to come over the server link.
    Signal<StaticFileVO> missed;

    void loadServerFile(const StaticFileVO& file);
    /// The temp file keeps what has arrived.
    void close();
    bool isLoading() const { return http_.isLoading(); }

private:
    void begin(const HttpResponse& response);
    void append(const QByteArray& bytes);
    void complete();
    void fail();

    HttpDownload http_;
    StaticFileVO file_;
    QString target_;
    FileStream temp_;
    qint64 total_ = 0;
};

} // namespace tendrel
