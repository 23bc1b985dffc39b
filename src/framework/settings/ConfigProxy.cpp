/*
 * Keeps the settings as an XML file and holds no copy of them between calls. Lookups go through
 * read(), while changes go through edit(), which loads the tree, applies the change and writes
 * only if the tree differs. Since read() also puts an empty configuration in place of a missing or
 * malformed one, even a lookup may write to the file.
 */
#include "framework/settings/ConfigProxy.h"

#include "framework/settings/SettingsFile.h"
#include "platform/io/Files.h"
#include "shared/state/Global.h"
#include "shared/stores/UserSection.h"

namespace tendrel {
namespace {

// The reference points into config.children, so use it before that list changes again.
XmlElement& sectionOf(XmlElement& config, const QString& name) {
    if (XmlElement* section = config.childWithId(USER_SECTION, name))
        return *section;
    return config.children.emplace_back(newUserSection(name));
}

} // namespace

ConfigProxy::ConfigProxy()
    : Proxy(NAME), path_(joinPath(Global::configDocument(), Global::localPath + "default2.ini")) {}

QString ConfigProxy::getValue(const QString& key) {
    return read().childText(key);
}

void ConfigProxy::updateValue(const QString& key, const QString& value) {
    edit([&](XmlElement& config) { config.setChildText(key, value); });
}

bool ConfigProxy::hasUser(const QString& name) {
    return read().childWithId(USER_SECTION, name) != nullptr;
}

void ConfigProxy::addUser(const QString& name) {
    // Appends without looking for a section of that name; hasUser() tells whether there is one.
    edit([&](XmlElement& config) { config.children.push_back(newUserSection(name)); });
}

void ConfigProxy::deleteUser(const QString& name) {
    edit([&](XmlElement& config) { config.removeChildrenWithId(USER_SECTION, name); });
}

QString ConfigProxy::getValueInUser(const QString& key) {
    QString value;
    // This lookup goes through edit() because sectionOf() adds a missing section, which is then
    // saved. If the section exists, the tree stays equal and nothing is written.
    if (!Global::user().isEmpty())
        edit([&](XmlElement& config) { value = sectionOf(config, Global::user()).childText(key); });
    return value;
}

void ConfigProxy::updateValueInUser(const QString& key, const QString& value) {
    if (!Global::user().isEmpty())
        edit([&](XmlElement& config) { sectionOf(config, Global::user()).setChildText(key, value); });
}

QString ConfigProxy::getUserConfig(const QString& name) {
    const XmlElement config = read();
    const XmlElement* section = config.childWithId(USER_SECTION, name);
    return section ? section->toText() : QString();
}

void ConfigProxy::updateUserConfig(const QString& name, const QString& section) {
    // The whole element is replaced, its name and ID included, so later calls find the section
    // under `name` only if the new text carries that ID.
    if (const auto replacement = XmlElement::parse(section))
        edit([&](XmlElement& config) { sectionOf(config, name) = *replacement; });
}

XmlElement ConfigProxy::read() const {
    const QString stored = QString::fromUtf8(readFile(path_).value_or(QByteArray()));
    const auto config = XmlElement::parse(stored);
    if (config && !config->children.empty())
        return *config;

    // Only a file with content that does not parse is set aside, and this has to come before the
    // write below, which goes to the same path.
    if (!config && fileSize(path_) > 0)
        setAside(path_);
    XmlElement empty{.name = "config"};
    // A file that already holds just the empty configuration is not written again at every read.
    if (stored != empty.toText())
        writeFile(path_, empty.toText().toUtf8());
    return empty;
}

void ConfigProxy::edit(const std::function<void(XmlElement&)>& change) const {
    const XmlElement before = read();
    XmlElement config = before;
    change(config);
    // Comparing the trees spares the disk a write when a key is set to the value it already has.
    if (config != before)
        writeSettings(*this, path_, config.toText().toUtf8());
}

} // namespace tendrel
