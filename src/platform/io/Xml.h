#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace tendrel {

/// An XML element with everything below it, as a plain value. Whatever is missing reads as the empty text.
struct XmlElement {
    QString name;
    std::vector<std::pair<QString, QString>> attributes;
    /// Its own text, without surrounding white space.
    QString text;
    std::vector<XmlElement> children;

    /// The root element of a well-formed document.
    static std::optional<XmlElement> parse(const QString& document);
    /// One element to a line, indented by two spaces, with no declaration and no line break at the end.
    QString toText() const;

    QString attribute(const QString& key) const;
    /// The first child of that name, or null.
    const XmlElement* child(const QString& childName) const;
    QString childText(const QString& childName) const;
    std::vector<XmlElement> childrenNamed(const QString& childName) const;
    /// The first child of that name whose "id" attribute has that value, or null.
    const XmlElement* childWithId(const QString& childName, const QString& id) const;
    XmlElement* childWithId(const QString& childName, const QString& id);

    /// Leaves exactly one child of that name, holding the text: in the place of the first, else at the end.
    void setChildText(const QString& childName, const QString& childText);
    void removeChildrenWithId(const QString& childName, const QString& id);

    bool operator==(const XmlElement&) const = default;
};

} // namespace tendrel
