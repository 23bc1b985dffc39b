#pragma once

#include "platform/io/Xml.h"

namespace tendrel {

/// The element that holds one user's entries, in the accounts file and in the framework's settings file alike.
inline constexpr auto USER_SECTION = "user";

inline XmlElement newUserSection(const QString& userName) {
    return {.name = USER_SECTION, .attributes = {{"id", userName}}, .children = {{.name = "name", .text = userName}}};
}

} // namespace tendrel
