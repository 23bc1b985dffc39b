#pragma once

#include "shared/names/CmdStr.h"
#include "shared/records/Reply.h"

// The search for students, which the back office and the pad password share.
namespace tendrel::StudentSearch {

inline Fields byId(const QString& id) {
    return {CmdStr::SEARCH_STUDENT, id, "*", "*", "*", "*"};
}

inline Fields byName(const QString& name) {
    return {CmdStr::SEARCH_STUDENT, "*", "*", "*", name, "*"};
}

/// The login code of the student with exactly this ID, which a search by ID also finds among those whose ID is only
/// like it. None when the search failed.
inline std::optional<QString> loginCode(const Reply& end, const QString& id) {
    if (end.succeeded())
        for (const Reply student : end.rows())
            if (student.text(1) == id)
                return student.text(2);
    return std::nullopt;
}

} // namespace tendrel::StudentSearch
