#pragma once

#include "app/screens/Screens.h"
#include "app/screens/common/EmptyHint.h"
#include "app/screens/common/WaitSign.h"
#include "app/state/MyTools.h"
#include "components/navigator/AppBaseScreen.h"
#include "framework/link/Request.h"
#include "platform/controls/Alert.h"
#include "platform/controls/Header.h"
#include "platform/display/Owned.h"
#include "shared/names/TendrelCmdStr.h"

namespace tendrel {

struct HeaderOptions {
    QString title;
    /// What the back button and the back key do. Without it there is neither.
    Callback back;
    double height = Header::DEFAULT_HEIGHT;
    /// In pixels, two to the point.
    double titleSize = 38;
};

/// What this app's screens have in common: header, way back, requests, and ways to talk to the parent.
class DesktopScreen : public AppBaseScreen {
protected:
    using AppBaseScreen::AppBaseScreen;

    /// The header stays in front of what is added later.
    Header& addHeader(const HeaderOptions& options);
    void addBackButton(Header& header, Callback back);
    void onBackKey(Callback back);
    /// A callback that switches there.
    Callback leadingTo(const ScreenClass& screen, std::any switchData = {}) const;
    /// The screen that the opener named in a `Screens::BackTo`, else `usual`.
    const ScreenClass& backScreenOr(const ScreenClass& usual) const;

    /// Slides the bottom tab bar in or out.
    static void showTabBar(bool shown);
    /// The stage's colour, for as long as this screen is shown.
    static void setBackdrop(const QColor& color);
    // Whatever shows before its data has come says so: the turning sign over `area` (by default all below the header),
    // in front of what the screen has added so far, then the data, or the failure of the request that ended without
    // it. A screen calls `showLoading` again for a new question. One that has a sign of its own while it waits, such as
    // a refreshing list, gives only its end.
    void showLoading(QRectF area, WaitSign::Over over = WaitSign::Over::Nothing, DisplayObject* within = nullptr);
    void showLoading();
    /// `emptyText`, if any, says that the answer held nothing.
    void showLoaded(const QString& emptyText = {});
    void showLoadFailed(const QString& text = EmptyHint::NOT_LOADED);
    bool isLoadingShown() const { return waitSign_ && waitSign_->isWaiting(); }
    /// For a screen that asks in steps, each of which ends within its own minute: `sayFailed` runs once a person has
    /// waited `Patience::SCREEN` from now, unless the screen shows its data, or its failure, first. The steps may go
    /// on and fill it later.
    void sayFailedUnlessLoadedInTime(Callback sayFailed);

    // The answer reaches this screen alone, once, as its end (`sendRequest`). What is asked for while the screen
    // prepares is never dropped.
    void ask(Topic<DataResultVO> replyTo, Fields fields, SendCommandVO options = {}) const;
    void change(Topic<DataResultVO> replyTo, Fields fields, SendCommandVO options = {}) const;

    void toast(const QString& text, Duration time = 1s) const;
    /// The alert goes with the screen, or when the screen shows another.
    void alert(const QString& message, const QString& title, const std::vector<AlertButton>& buttons);
    /// An alert with "取消" and the given button.
    void confirm(const QString& question, const QString& title, AlertButton yes);

    /// An override calls this too.
    void onDispose() override;

private:
    Owned<Alert> alert_;
    Owned<WaitSign> waitSign_;
    Subscription patience_;
    double headerBottom_ = 0;
};

/// The chosen child as the reports' headers name it: "name ( ID )".
QString childCaption();

} // namespace tendrel
