#pragma once

#include "components/navigator/LatticeSwitcher.h"
#include "framework/link/Request.h"
#include "framework/switching/ScreenBaseMediator.h"
#include "platform/controls/Alert.h"

namespace tendrel {

/// What is shown while a parent is logged in: the in-desktop navigator between its drawers, and the bottom tab bar.
class DesktopViewMediator final : public ScreenBaseMediator {
public:
    static constexpr auto NAME = "DesktopViewMediator";
    DesktopViewMediator();

    ViewClass viewClass() const override { return ViewClass::on(Layer::Gpu); }
    void prepare(const ScreenEntry& entry) override;

private:
    static constexpr Topic<DataResultVO> GET_LAST_NEWS_TIME{"DesktopViewMediatorGetLastNewsTime"};
    static constexpr Topic<DataResultVO> GET_NOTICE_CNT{"DesktopViewMediatorGetNoticeCnt"};

    void keepNewsTime(const Reply& reply);
    void keepNoticeCount(const Reply& reply);

    void onRegister() override;
    void onRemove() override;
    void startServices();
    void keepGetId();
    void addNavigator();
    void watchSuperUserSwipe();

    void switchTo(const ScreenClass& screen) const;
    void openTab(const QString& type);
    void switchToTab(const QString& type);
    /// The bar marks the tab of the screen on show, when it is a tab's.
    void followShownScreen() const;
    void logOut();
    void showFatalError(const QString& text);

    ScreenEntry entry_;
    const ScreenClass* shownScreen_ = nullptr;
    Owned<Alert> errorAlert_;
};

} // namespace tendrel
