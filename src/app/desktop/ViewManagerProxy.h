#pragma once

#include "components/navigator/LatticeSwitcher.h"
#include "platform/messaging/Notifier.h"

#include <map>

namespace tendrel {

/// Event types that the desktop would route. No screen dispatches them.
namespace TendrelEvent {

inline constexpr auto SHOW_MAIN_MENU = "TendrelEventShowMainMenu";
inline constexpr auto SHOW_TEST_SCREEN = "TendrelEventshowTestScreen";
inline constexpr auto SHOW_TEST_2_SCREEN = "TendrelEventshowTest2Screen";

} // namespace TendrelEvent

/// A screen by its ID, and the IDs to which its events lead.
struct NavigatorEntry {
    QString id;
    const ScreenClass* screen = nullptr;
    std::map<QString, QString> events;
};

/// Announces the screens of the older, event-driven navigation when it is registered, which this app never does.
class ViewManagerProxy final : public Proxy {
public:
    static constexpr auto NAME = "ViewManagerProxy";
    ViewManagerProxy() : Proxy(NAME) {}

private:
    void onRegister() override;
};

} // namespace tendrel
