#pragma once

#include <QString>

#include <map>

namespace tendrel::standin {

/// What the login page asks the server about the app itself.
struct Parameters {
    std::map<QString, QString> values{
        {"APP_API_KEY", "demo-api-key"},
        {"TENDREL_AND_ID", "demo-android-app"},
        // The newest build. No app is older than this, so none updates itself until a test raises it.
        {"TENDRELVER", "0"},
    };
};

} // namespace tendrel::standin
