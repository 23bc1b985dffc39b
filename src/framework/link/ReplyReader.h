#pragma once

#include "framework/link/NetBottomHandler.h"
#include "shared/records/DataResultVO.h"

namespace tendrel {

/// What it takes to read the answer to one request.
struct ReplyFormat {
    Mask mask;
    QString encode = CN_GB; ///< With any other value, all fields but the status stay raw bytes.
    QList<int> byteIdx;     ///< Fields that stay raw bytes whatever the encoding.
};

/// Turns the server's bytes into reply packages. It knows no socket, clock or core.
class ReplyReader {
public:
    struct Package {
        DataResultVO data;
        bool raisesError = false; ///< Its message is to be shown, which some successes ask for too.
        qsizetype size = 1;       ///< In bytes, as it travelled.
    };
    /// Bytes that are not the protocol. Whatever follows them means nothing.
    struct DataError {};
    using Event = std::variant<Package, DataError>;

    void append(const QByteArray& bytes) { framing_.append(bytes); }
    /// The next package, or none while more bytes are needed. The format may change between two packages.
    std::optional<Event> next(const ReplyFormat& format);

    bool isMidPacket() const { return framing_.isMidPacket(); }

private:
    NetBottomHandler framing_;
};

} // namespace tendrel
