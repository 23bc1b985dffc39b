#pragma once

#include "platform/io/Xml.h"
#include "platform/messaging/Notifier.h"

#include <optional>

namespace tendrel {

/// One server of the packaged list. A port or network ID that is no number reads as 0.
struct IpInf {
    QString host;
    int port = 0;
    int networkId = 0;
    QString name;
};

/// Reads the packaged server list.
class IPReaderProxy final : public Proxy {
public:
    static constexpr auto NAME = "IPReaderProxy";
    IPReaderProxy() : Proxy(NAME) {}

    /// The first server of a network, such as "telecom" or "unicom".
    std::optional<IpInf> getIpInf(const QString& id) const;
    /// Nothing if the list is missing or malformed.
    std::optional<XmlElement> getIpList() const;
};

} // namespace tendrel
