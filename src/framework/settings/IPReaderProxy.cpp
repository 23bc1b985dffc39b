/*
 * Looks up servers by network ID in a GBK-encoded XML list, which is read from its file again at
 * each lookup.
 */
#include "framework/settings/IPReaderProxy.h"

#include "platform/io/Encoding.h"
#include "platform/io/Files.h"
#include "platform/io/Numbers.h"
#include "shared/util/MyUtils.h"

namespace tendrel {
namespace {

constexpr auto SERVER_LIST = "ipconfig.dat";

} // namespace

std::optional<IpInf> IPReaderProxy::getIpInf(const QString& id) const {
    const auto list = getIpList();
    // The element found lies inside `list`, which therefore has to live until its texts are copied
    // out.
    const XmlElement* ip = list ? list->childWithId("ip", id) : nullptr;
    if (!ip)
        return std::nullopt;
    return IpInf{.host = ip->childText("host"),
                 .port = toInt(ip->childText("port")),
                 .networkId = toInt(ip->childText("networkId")),
                 .name = ip->childText("name")};
}

std::optional<XmlElement> IPReaderProxy::getIpList() const {
    // The first file that can be read decides: if the packaged list is malformed, the result is
    // nothing and the installed one is not tried.
    for (const QString& path : {MyUtils::packagedPath(SERVER_LIST), MyUtils::installedPath(SERVER_LIST)})
        if (const auto bytes = readFile(path))
            return XmlElement::parse(fromGbk(*bytes));
    return std::nullopt;
}

} // namespace tendrel
