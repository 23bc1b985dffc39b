#pragma once

#include "framework/link/Packet.h"
#include "shared/records/Field.h"

#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace tendrel {

/// The ways in which the stand-in can get an answer wrong.
enum class Fault {
    ErrorStatus,  ///< The status "E01", with `Answer::FAULT_MESSAGE`.
    OneByteError, ///< The one-byte message "E".
    Silence,      ///< Nothing, until the app gives up.
    Close,        ///< The connection is closed.
    Garbage,      ///< Bytes that are no message.
    Oversized,    ///< A packet above the app's body limit.
    Truncated,    ///< The first half of a packet, then nothing.
    SplitBytes,   ///< The right answer, one byte at a time.
    EndTwice,     ///< The right answer, and its end once more.
    StrayBytes,   ///< The right answer, then bytes that are no message.
    PagesForever, ///< Its rows, batch after batch, for every "continue"; never an end.
    Trickles,     ///< Its rows one at a time, one at each `StandInServer::trickle`; never an end.
    /// The right answer's first batch, with the end if that is the last, a few bytes at each `StandInServer::trickle`.
    TricklesBytes,
};

namespace standin {

/// The app gets the whole of the right answer, in whatever form.
bool isWhole(Fault fault);
/// The command is carried out, and its rows go out.
bool carriesOut(Fault fault);

/// A request as it arrived. Field 0 is the command; a field that is not there reads as empty.
struct Request {
    PackHead head;
    QByteArrayList fields;

    QString command() const { return text(0); }
    QString text(qsizetype index) const;
    int integer(qsizetype index) const;
    QByteArray bytes(qsizetype index) const { return fields.value(index); }
    /// Fields 1 and up.
    QStringList parameters() const;
};

/// What a command answers. The lists given to it start at field 1: the status in front is its own business.
struct Answer {
    static constexpr auto OK = "000";
    static constexpr auto FAULT_MESSAGE = "服务器繁忙，请稍后再试";

    /// One packet that ends the exchange.
    static Answer single(Fields values = {}, const QString& status = OK);
    /// A packet for each row, then an end packet. Each row gets a status of its own, as the app drops repeated ones.
    static Answer rows(std::vector<Fields> rows, Fields endValues = {});
    /// The app shows the message as a toast.
    static Answer error(const QString& message, const QString& status = "E01");
    static Answer failure(Fault fault);

    // Whole packets, the status included, for a test that wants to bend them.
    std::vector<Fields> rowPackets;
    Fields endPacket;
    bool isSingle = false;
    /// The rows after which the server waits for a "continue". With 0 it never waits, and sends at most 254 rows.
    int batchSize = 8;

    std::optional<Fault> fault;
    /// The rows that still go out sound before the fault.
    int faultAfterRows = 0;
};

/// The values of a packet that is read by field number, from 1: `byNumber({{1, id}, {5, name}})`. Gaps stay empty.
Fields byNumber(const std::map<int, Field>& values);

} // namespace standin
} // namespace tendrel
