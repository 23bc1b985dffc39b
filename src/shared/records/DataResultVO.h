#pragma once

#include "shared/records/Field.h"

#include <any>
#include <vector>

namespace tendrel {

/// One package of an answer. Requesters read it through `Reply`.
struct DataResultVO {
    static constexpr auto ONE_BYTE_ERROR = "E";
    static constexpr auto BUSY = "busy";
    static constexpr auto TIMED_OUT = "C";

    bool isEnd = false;
    bool isBreak = false;    ///< The server waits to be asked for the next batch of rows.
    bool isErr = false;      ///< An error status, or an exchange that the app itself had to end.
    QString type;            ///< Empty, or one of the constants above.
    bool isCanceled = false; ///< The request ended while a quit was pending.
    Fields result;           ///< Field 0 is the status.
    std::any para;           ///< The request's own.
    /// The rows before this end, when the requester takes its answer as one package.
    std::vector<DataResultVO> rows;

    qsizetype resultCnt() const { return result.size(); }
};

} // namespace tendrel
