/*
 * Keeps a table of factories by extension id and type, which `provide` fills or overrides and
 * `open` runs.
 */
#include "platform/device/ExtensionContext.h"

#include "platform/device/AmrContext.h"

#include <map>

namespace tendrel {
namespace {

// The names hold bare pointers, which would compare by address. As strings they compare by their
// text.
std::pair<QString, QString> keyOf(ExtensionName name) {
    return {name.id, name.type};
}

auto& factories() {
    static std::map<std::pair<QString, QString>, ExtensionContext::Factory> factories{
        {keyOf(AmrContext::NAME), [] { return std::make_shared<AmrContext>(); }}};
    return factories;
}

} // namespace

std::shared_ptr<ExtensionContext> ExtensionContext::open(ExtensionName name) {
    const auto factory = factories().find(keyOf(name));
    return factory == factories().end() ? nullptr : factory->second();
}

void ExtensionContext::provide(ExtensionName name, Factory factory) {
    factories()[keyOf(name)] = std::move(factory);
}

} // namespace tendrel
