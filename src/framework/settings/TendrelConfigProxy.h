#pragma once

#include "platform/io/Json.h"
#include "platform/messaging/Notifier.h"

namespace tendrel {

/// The app's own settings: read once, and written after every change.
class TendrelConfigProxy final : public Proxy {
public:
    static constexpr auto NAME = "TendrelConfigProxy";
    static constexpr auto PHONE_NUM = "phoneNum";
    static constexpr auto AUTO_LOGIN = "autoLogin";
    static constexpr auto HAD_DOWNLOAD = "hadDownload";
    static constexpr auto NEWS_LAST_TIME = "NewsLastTime";
    static constexpr auto NEWS_READ_IDS = "NewsReadIDs";

    TendrelConfigProxy() : Proxy(NAME) {}

    /// Empty for a key that is not set.
    QString getValue(const QString& key) const;
    void upValue(const QString& key, const QString& value);
    void delKey(const QString& key);
    /// Deletes the file only: the next change writes all the settings again.
    void removeConfig();

private:
    void onRegister() override;
    void save() const;

    Json::Array entries_;
};

} // namespace tendrel
