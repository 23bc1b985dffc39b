#pragma once

#include <QString>

#include <map>

namespace tendrel::standin {

/// The passwords that were set for the students' pads, by login code.
struct PadPasswords {
    std::map<QString, QString> byCode;
};

} // namespace tendrel::standin
