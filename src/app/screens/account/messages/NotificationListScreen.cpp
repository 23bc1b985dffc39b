/*
 * Shows a column of identical sample messages and plays through a refresh without fetching
 * anything. GET_NOTIFIS leads to getNotifis, which replies at once with GET_NOTIFIS_COMPLETE, and
 * endRefreshSoon then ends the list's refresh after FETCH_TIME. initialize goes the same way once
 * by calling getNotifis itself.
 */
#include "app/screens/common/AnnouncingList.h"
#include "app/screens/common/DesktopScreen.h"
#include "app/tabbar/BottomTab.h"
#include "components/text/CpuToGpuTextImage.h"
#include "framework/assets/Assets.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "platform/runtime/Runtime.h"

#include <cmath>

namespace tendrel {
namespace {

// Declared outside the screen class because the list, defined before it, is built with the same
// topic that the screen listens to.
constexpr Topic<> GET_NOTIFIS{"NotificationListScreenGetNotifis"};
constexpr double HEADER_HEIGHT = 51;
constexpr int SAMPLE_ROWS = 25;
constexpr auto FETCH_TIME = 500ms;

/// The column of sample messages.
class NotifyList final : public AnnouncingList {
public:
    NotifyList() : AnnouncingList(GET_NOTIFIS) {
        setGap(5);
        setUseBottomMore(false);
        // Keeps the height of the tab bar free below the last message, so that it can be scrolled
        // clear of the bar.
        setPaddingBottom(BottomTab::HEIGHT);
    }
};

/// A sample message.
class NotifyListItem final : public Sprite {
public:
    NotifyListItem() {
        // QColor takes a plain number as opaque, so six digits are enough.
        add<Quad>(320, 60, QColor(0xEEEEEE));
        addLine("时间：", {.size = 15, .bold = true}, {15, 3, 280, 25});
        addLine("收到的消息：Hi，今天完成任务了吗？", {.size = 20, .color = QColor(0x595959)}, {15, 28, 280, 30});
    }

private:
    /// A text that is too long for its field is set smaller.
    void addLine(const QString& text, TextFormat format, const QRectF& field) {
        format.align = Qt::AlignLeft | Qt::AlignVCenter;
        auto& line = add<Label>(text, format);
        // The text is measured at its full size first. At size 20 in a field 280 wide, a text 350
        // wide gets floor(20 * 280 / 350) = 16. One 140 wide would get 40, but the minimum keeps
        // it at 20. Rounding down keeps the result from ending up wider than the field.
        format.size = std::min(format.size, std::floor(format.size * field.width() / line.textSize().width()));
        line.setFormat(format);
        line.setPosition(field.topLeft());
        line.setSize(field.size());
    }
};

/// A message list of fixed samples, which asks the server for nothing.
class NotificationListScreen final : public DesktopScreen {
public:
    static constexpr auto NAME = "NotificationListScreen";
    NotificationListScreen() : DesktopScreen(NAME) {
        on(GET_NOTIFIS, &NotificationListScreen::getNotifis);
        on(GET_NOTIFIS_COMPLETE, &NotificationListScreen::endRefreshSoon);
    }

private:
    static constexpr Topic<> GET_NOTIFIS_COMPLETE{"NotificationListScreenGetNotifisComplete"};

    void initialize() override;
    void getNotifis() const { sendNotification(GET_NOTIFIS_COMPLETE); }
    void endRefreshSoon();

    NotifyList* list_ = nullptr;
};

void NotificationListScreen::initialize() {
    Header& header = addHeader({.height = HEADER_HEIGHT});
    // The picture goes in at index 1 and not at the end, so that it lies beneath whatever the
    // header gets afterwards.
    header.addChildAt(add<Image>(Assets::getTendrelTexture("headerBg")), 1);
    header.addAt<CpuToGpuTextImage>(Header::Place::Center, 380, 70, "消  息", "", 42, Palette::BACKDROP, true);
    addBackButton(header, leadingTo(Screens::TASK_SITUATION));

    list_ = &add<NotifyList>();
    list_->setY(HEADER_HEIGHT);
    list_->setSize(325, MyTools::standHeight - HEADER_HEIGHT);
    for (int row = 0; row < SAMPLE_ROWS; ++row)
        list_->addItem<NotifyListItem>();
    // Called after list_ is set, because the delayed call that it leads to uses the list.
    getNotifis();
}

void NotificationListScreen::endRefreshSoon() {
    runtime().delayedCall(*this, FETCH_TIME, [this] { list_->endRefresh(); });
}

} // namespace

const ScreenClass Screens::NOTIFICATION_LIST = ScreenClass::of<NotificationListScreen>();

} // namespace tendrel
