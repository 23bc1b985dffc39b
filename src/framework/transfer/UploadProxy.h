#pragma once

#include "framework/transfer/UpLoadCommandVO.h"
#include "platform/messaging/Notifier.h"

namespace tendrel {

/// Sends a file to the server segment by segment, each when the one before has been acknowledged.
class UploadProxy final : public Proxy {
public:
    static constexpr auto NAME = "UploadProxy";

    UploadProxy() : Proxy(NAME) {}

    void upload(const std::shared_ptr<UpLoadCommandVO>& upload);
    void keepUpload(const std::shared_ptr<UpLoadCommandVO>& upload);
    /// The segment that follows what was acknowledged. The last one cuts the record's `segmentSize` to its own.
    static QByteArray readBytes(UpLoadCommandVO& upload);

private:
    void onRegister() override;
    void onRemove() override;
};

} // namespace tendrel
