#include "platform/io/Json.h"

#include "platform/io/Numbers.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace tendrel {
namespace {

using Native = nlohmann::ordered_json;

// Values are copied and destroyed recursively, so a document must not choose how deep the stack gets.
constexpr int MAX_DEPTH = 128;
constexpr double MAX_EXACT_INTEGER = 9007199254740992.0;

Json fromNative(const Native& native) {
    if (native.is_boolean())
        return {native.get<bool>()};
    if (native.is_number())
        return {native.get<double>()};
    if (native.is_string())
        return {QString::fromStdString(native.get<std::string>())};
    if (native.is_array()) {
        Json::Array array;
        std::ranges::transform(native, std::back_inserter(array), fromNative);
        return {std::move(array)};
    }
    if (native.is_object()) {
        Json::Object object;
        for (const auto& [name, member] : native.items())
            object.emplace_back(QString::fromStdString(name), fromNative(member));
        return {std::move(object)};
    }
    return {};
}

struct ToNative {
    Native operator()(std::nullptr_t) const { return nullptr; }
    Native operator()(bool flag) const { return flag; }
    Native operator()(const QString& text) const { return text.toStdString(); }

    Native operator()(double number) const {
        const bool whole = std::trunc(number) == number && std::abs(number) <= MAX_EXACT_INTEGER;
        return whole ? Native(qint64(number)) : Native(number);
    }

    Native operator()(const Json::Array& array) const {
        Native native = Native::array();
        for (const Json& item : array)
            native.push_back(std::visit(*this, item.value));
        return native;
    }

    Native operator()(const Json::Object& object) const {
        Native native = Native::object();
        for (const auto& [name, member] : object)
            native[name.toStdString()] = std::visit(*this, member.value);
        return native;
    }
};

} // namespace

std::optional<Json> Json::parse(const QString& document) {
    bool tooDeep = false;
    const auto withinDepth = [&](int depth, Native::parse_event_t, Native&) {
        tooDeep = tooDeep || depth > MAX_DEPTH;
        return !tooDeep;
    };
    const Native native = Native::parse(document.toStdString(), withinDepth, /*allow_exceptions=*/false);
    if (tooDeep || native.is_discarded())
        return std::nullopt;
    return fromNative(native);
}

QString Json::serialize(Layout layout) const {
    const int indent = layout == Layout::Indented ? 2 : -1;
    return QString::fromStdString(std::visit(ToNative{}, value).dump(indent));
}

const Json* Json::member(const QString& name) const {
    const auto* object = std::get_if<Object>(&value);
    if (!object)
        return nullptr;
    const auto found = std::ranges::find(*object, name, &Object::value_type::first);
    return found == object->end() ? nullptr : &found->second;
}

void Json::setMember(const QString& name, Json member) {
    auto* object = std::get_if<Object>(&value);
    if (!object)
        return;
    if (const auto found = std::ranges::find(*object, name, &Object::value_type::first); found != object->end())
        found->second = std::move(member);
    else
        object->emplace_back(name, std::move(member));
}

QString Json::text() const {
    if (const auto* string = std::get_if<QString>(&value))
        return *string;
    if (const auto* number = std::get_if<double>(&value))
        return formatNumber(*number);
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? "true" : "false";
    return {};
}

} // namespace tendrel
