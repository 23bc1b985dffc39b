#include "platform/io/Xml.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace tendrel {
namespace {

// Elements are copied and destroyed recursively, so a document must not choose how deep the stack gets.
constexpr int MAX_DEPTH = 128;

std::optional<XmlElement> elementOf(const pugi::xml_node& node, int depth) {
    if (depth > MAX_DEPTH)
        return std::nullopt;
    XmlElement element{.name = node.name()};
    for (const pugi::xml_attribute& attribute : node.attributes())
        element.attributes.emplace_back(attribute.name(), attribute.value());
    for (const pugi::xml_node& content : node.children()) {
        if (content.type() != pugi::node_element)
            element.text += content.value();
        else if (auto child = elementOf(content, depth + 1))
            element.children.push_back(std::move(*child));
        else
            return std::nullopt;
    }
    element.text = element.text.trimmed();
    return element;
}

void appendTo(pugi::xml_node& parent, const XmlElement& element) {
    pugi::xml_node node = parent.append_child(qUtf8Printable(element.name));
    for (const auto& [key, value] : element.attributes)
        node.append_attribute(qUtf8Printable(key)).set_value(qUtf8Printable(value));
    if (!element.text.isEmpty())
        node.text().set(qUtf8Printable(element.text));
    for (const XmlElement& child : element.children)
        appendTo(node, child);
}

auto hasId(const QString& name, const QString& id) {
    return [&](const XmlElement& element) { return element.name == name && element.attribute("id") == id; };
}

} // namespace

std::optional<XmlElement> XmlElement::parse(const QString& document) {
    const QByteArray bytes = document.toUtf8();
    pugi::xml_document parsed;
    if (!parsed.load_buffer(bytes.data(), size_t(bytes.size()), pugi::parse_default, pugi::encoding_utf8))
        return std::nullopt;
    return elementOf(parsed.document_element(), 0);
}

QString XmlElement::toText() const {
    pugi::xml_document document;
    appendTo(document, *this);
    std::ostringstream out;
    document.print(out, "  ");
    // The files have "<a/>" where pugixml writes "<a />". Inside a value, it escapes either the ">" or the line break.
    return QString::fromStdString(out.str()).replace(" />\n", "/>\n").trimmed();
}

QString XmlElement::attribute(const QString& key) const {
    const auto found = std::ranges::find(attributes, key, &std::pair<QString, QString>::first);
    return found == attributes.end() ? QString() : found->second;
}

const XmlElement* XmlElement::child(const QString& childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

QString XmlElement::childText(const QString& childName) const {
    const XmlElement* found = child(childName);
    return found ? found->text : QString();
}

std::vector<XmlElement> XmlElement::childrenNamed(const QString& childName) const {
    std::vector<XmlElement> named;
    std::ranges::copy_if(children, std::back_inserter(named), [&](const auto& each) { return each.name == childName; });
    return named;
}

const XmlElement* XmlElement::childWithId(const QString& childName, const QString& id) const {
    const auto found = std::ranges::find_if(children, hasId(childName, id));
    return found == children.end() ? nullptr : &*found;
}

XmlElement* XmlElement::childWithId(const QString& childName, const QString& id) {
    return const_cast<XmlElement*>(std::as_const(*this).childWithId(childName, id));
}

void XmlElement::setChildText(const QString& childName, const QString& childText) {
    XmlElement replacement{.name = childName, .text = childText};
    const auto place = std::ranges::find(children, childName, &XmlElement::name) - children.begin();
    std::erase_if(children, [&](const XmlElement& each) { return each.name == replacement.name; });
    children.insert(children.begin() + place, std::move(replacement));
}

void XmlElement::removeChildrenWithId(const QString& childName, const QString& id) {
    std::erase_if(children, hasId(childName, id));
}

} // namespace tendrel
