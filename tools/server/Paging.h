#pragma once

#include "server/Answer.h"

namespace tendrel::standin {

/// The rows of at most `count` records, from index `start` on.
template <class Record, class RowOf>
Answer pageOf(const std::vector<Record>& records, int start, int count, RowOf rowOf) {
    std::vector<Fields> rows;
    for (int index = std::max(start, 0); index < std::ssize(records) && std::ssize(rows) < count; ++index)
        rows.push_back(rowOf(records[index]));
    return Answer::rows(std::move(rows));
}

} // namespace tendrel::standin
