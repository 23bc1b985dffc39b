/*
 * Prepares the header for a request or a login and encodes fields behind it; isLogin, set here,
 * decides the sector that mask() takes.
 */
#include "framework/link/PackData.h"

namespace tendrel {

PackData PackData::app;

void PackData::setRequest(char kind) {
    isLogin = false;
    // Starting from a fresh header undoes the four bytes a login overwrote.
    head = {.cCmdType = kind, .dwOperID = head.dwOperID, .dwReqCnt = head.dwReqCnt};
}

void PackData::setBLogin(const QString& region) {
    const auto characters = region.toLatin1();
    isLogin = true;
    head.cDatType = characters.at(0);
    head.cCmdType = characters.at(1);
    head.byPkgCnt = quint8(characters.at(2));
    head.byPkgIdx = quint8(characters.at(3));
}

QByteArray PackData::toByte(const Fields& fields, const QString& lastEncoding) const {
    return toByte(encodeFields(fields, lastEncoding));
}

} // namespace tendrel
