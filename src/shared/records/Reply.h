#pragma once

#include "platform/io/Numbers.h"
#include "shared/records/DataResultVO.h"

namespace tendrel {

/// How a request ended.
enum class Outcome {
    Succeeded,
    Refused, ///< By the server: an error status, whose text `status()` gives, or its one-byte "E".
    Lost,    ///< Ended by the app: the request could not be sent, or its answer was lost for good.
};

/// A view of the package being delivered. An answer is any number of rows, then one end that failed or succeeded.
class Reply {
public:
    static constexpr auto OK = "000";

    Reply(const DataResultVO& package) : package_(package) {}

    bool isRow() const { return !package_.isEnd; }
    bool isEnd() const { return package_.isEnd; }
    /// An error status, the server's one-byte "E", or a request that could not be sent.
    bool failed() const { return package_.isErr || package_.type == DataResultVO::ONE_BYTE_ERROR; }
    bool succeeded() const { return isEnd() && !failed(); }
    /// Ended by the app, not by the server: the request could not be sent, or its answer was lost for good.
    bool wasAbandoned() const { return package_.isErr && package_.type.isEmpty() && package_.result.isEmpty(); }
    /// Of an end.
    Outcome outcome() const {
        return succeeded() ? Outcome::Succeeded : wasAbandoned() ? Outcome::Lost : Outcome::Refused;
    }
    /// The rows that came before this end, for a requester that takes its answer as one package.
    const std::vector<DataResultVO>& rows() const { return package_.rows; }

    // A field that is not there reads as empty, and one that is no number as 0.
    QString status() const { return text(0); }
    QString text(qsizetype index) const { return package_.result.value(index).text(); }
    int integer(qsizetype index) const { return toInt(integer64(index)); }
    /// The whole of a 64-bit integer; none for a field that starts with no number.
    std::optional<qint64> integer64(qsizetype index) const { return package_.result.value(index).integer(); }
    double number(qsizetype index) const { return toNumber(text(index)); }
    /// A count or a figure: the number that the field is, as `toWholeNumber` reads it.
    int wholeNumber(qsizetype index) const { return toWholeNumber(text(index)); }
    QByteArray bytes(qsizetype index) const { return package_.result.value(index).bytes(); }
    /// The number of fields, the status included.
    qsizetype size() const { return package_.resultCnt(); }

    /// What the request carried as its `para`, which must be a `T`.
    template <typename T>
    const T& para() const {
        return std::any_cast<const T&>(package_.para);
    }

private:
    const DataResultVO& package_;
};

/// What a person is told of a change whose answer was lost: the server may well have made it.
inline constexpr auto CHANGE_NOT_KNOWN = "网络中断，无法确认是否已生效";

/// What a person is told of the end of a change: that it was made, that it was refused, or that nobody knows.
inline QString toldOfChange(const Reply& end, const QString& made, const QString& refused) {
    switch (end.outcome()) {
    case Outcome::Succeeded:
        return made;
    case Outcome::Refused:
        return refused;
    case Outcome::Lost:
        break;
    }
    return CHANGE_NOT_KNOWN;
}

} // namespace tendrel
