#pragma once

#include "platform/io/Xml.h"
#include "platform/messaging/Notifier.h"
#include "shared/names/ModuleConst.h"

#include <functional>

namespace tendrel {

/// The framework's settings: global keys, and a section of keys for each user. Whatever is not set reads as empty.
class IConfigProxy {
public:
    static constexpr auto NAME = ModuleConst::CONFIGPROXY;

    virtual ~IConfigProxy() = default;

    virtual QString getValue(const QString& key) = 0;
    virtual void updateValue(const QString& key, const QString& value) = 0;

    virtual bool hasUser(const QString& name) = 0;
    virtual void addUser(const QString& name) = 0;
    virtual void deleteUser(const QString& name) = 0;

    /// Both work in the section of Global::user(), and add it if it is missing. Without a user they do nothing.
    virtual QString getValueInUser(const QString& key) = 0;
    virtual void updateValueInUser(const QString& key, const QString& value) = 0;

    /// A user's whole section as XML text. Text that is not XML changes nothing.
    virtual QString getUserConfig(const QString& name) = 0;
    virtual void updateUserConfig(const QString& name, const QString& section) = 0;
};

/// Keeps the settings in a file that every operation reads afresh, so that other writers' changes are seen.
class ConfigProxy final : public Proxy, public IConfigProxy {
public:
    ConfigProxy();

    QString getValue(const QString& key) override;
    void updateValue(const QString& key, const QString& value) override;
    bool hasUser(const QString& name) override;
    void addUser(const QString& name) override;
    void deleteUser(const QString& name) override;
    QString getValueInUser(const QString& key) override;
    void updateValueInUser(const QString& key, const QString& value) override;
    QString getUserConfig(const QString& name) override;
    void updateUserConfig(const QString& name, const QString& section) override;

private:
    void onRegister() override { read(); }

    XmlElement read() const;
    /// Reads the settings, applies the change, and writes them if they now differ.
    void edit(const std::function<void(XmlElement& config)>& change) const;

    QString path_;
};

} // namespace tendrel
