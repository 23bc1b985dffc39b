#pragma once

#include "framework/link/Packet.h"
#include "shared/records/Field.h"

namespace tendrel {

/// The record of a connection: the fields on their way in and out, and the values that its packets are built with.
struct PackData {
    static constexpr quint32 LOGIN_SECTOR = 0;

    /// The application connection's record, which both cores share.
    static PackData app;

    Fields CmdIStr; ///< The request that is being handed to the gateway; field 0 is the command.
    Fields CmdOStr; ///< The package that the gateway is delivering; empty at any other time.
    bool isLogin = false;
    quint32 dwSector = 0; ///< The mask sector of a login. A request's is its counter.
    PackHead head;
    RandomKeyData key;

    void set1N() { setRequest(PackHead::MANY_REPLIES); }
    void set11() { setRequest(PackHead::ONE_REPLY); }
    void setALogin() { setBLogin("C101"); }
    /// A repeat login's header opens with its region, which must have at least `REGION_LENGTH` characters.
    void setBLogin(const QString& region);
    static constexpr qsizetype REGION_LENGTH = 4;

    /// Of the packet built last, and of its answer.
    Mask mask() const { return {key, isLogin ? dwSector : head.dwReqCnt}; }
    /// The masked packet. Throws `PacketTooBig`.
    QByteArray toByte(const Fields& fields, const QString& lastEncoding) const;
    QByteArray toByte(const QByteArrayList& encodedFields) const { return encodePacket(head, encodedFields, mask()); }

private:
    void setRequest(char kind);
};

} // namespace tendrel
