#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace tendrel {

/// A JSON value. An object keeps its members in the order in which they were written.
struct Json {
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<QString, Json>>;
    enum class Layout { OneLine, Indented };

    std::variant<std::nullptr_t, bool, double, QString, Array, Object> value;

    static std::optional<Json> parse(const QString& document);
    /// Only quotes, backslashes and control characters are escaped. Indentation is by two spaces.
    QString serialize(Layout layout = Layout::OneLine) const;

    /// The member of that name, or null if it is missing or this is no object.
    const Json* member(const QString& name) const;
    /// Replaces or appends a member; does nothing unless this is an object.
    void setMember(const QString& name, Json member);
    /// A text as it is, a number or a Boolean spelled out, and anything else as the empty text.
    QString text() const;
};

} // namespace tendrel
