/*
 * Holds the settings in memory as a JSON array of objects, each with a "key" and a "value".
 * Registering the proxy loads the array, lookups search it in order, and each change writes all of
 * it back as indented GBK text. What others write to the file after that is not seen, and the next
 * save replaces it.
 */
#include "framework/settings/TendrelConfigProxy.h"

#include "framework/settings/SettingsFile.h"
#include "platform/io/Encoding.h"
#include "platform/io/Files.h"
#include "shared/state/Global.h"

#include <algorithm>

namespace tendrel {
namespace {

constexpr auto KEY = "key";
constexpr auto VALUE = "value";

QString settingsPath() {
    return joinPath(Global::appDocument(), Global::localPath + "tendrel/parentConfig.ovu");
}

// Returns the first match, or the end iterator. An entry without a "key" member is passed over.
auto findEntry(auto& entries, const QString& key) {
    return std::ranges::find_if(entries, [&](const Json& entry) {
        const Json* entryKey = entry.member(KEY);
        return entryKey && entryKey->text() == key;
    });
}

} // namespace

QString TendrelConfigProxy::getValue(const QString& key) const {
    const auto entry = findEntry(entries_, key);
    const Json* value = entry == entries_.end() ? nullptr : entry->member(VALUE);
    return value ? value->text() : QString();
}

void TendrelConfigProxy::upValue(const QString& key, const QString& value) {
    if (const auto entry = findEntry(entries_, key); entry != entries_.end())
        entry->setMember(VALUE, {value});
    else
        entries_.push_back({Json::Object{{KEY, {key}}, {VALUE, {value}}}});
    save();
}

void TendrelConfigProxy::delKey(const QString& key) {
    // An unknown key causes no write.
    if (const auto entry = findEntry(entries_, key); entry != entries_.end()) {
        entries_.erase(entry);
        save();
    }
}

void TendrelConfigProxy::removeConfig() {
    removePath(settingsPath());
}

void TendrelConfigProxy::onRegister() {
    const QString path = settingsPath();
    const Json stored = Json::parse(fromGbk(readFile(path).value_or(QByteArray()))).value_or(Json());
    // Only an array is taken over. Other content, such as a single object, leaves the settings
    // empty, and its file is set aside so that the next save does not replace it.
    if (const auto* entries = std::get_if<Json::Array>(&stored.value))
        entries_ = *entries;
    else if (fileSize(path) > 0)
        setAside(path);
}

void TendrelConfigProxy::save() const {
    // After a failed write the change still holds in memory, so it lasts until the app ends, and
    // the next save tries to write it again.
    writeSettings(*this, settingsPath(), toGbk(Json{entries_}.serialize(Json::Layout::Indented)));
}

} // namespace tendrel
