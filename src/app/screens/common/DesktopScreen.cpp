#include "app/screens/common/DesktopScreen.h"

#include "app/tabbar/BottomTab.h"
#include "components/text/CpuToGpuTextImage.h"
#include "framework/assets/Assets.h"
#include "platform/runtime/Runtime.h"
#include "shared/names/CoreConst.h"
#include "shared/records/ToastVO.h"
#include "shared/util/Patience.h"

namespace tendrel {

Header& DesktopScreen::addHeader(const HeaderOptions& options) {
    auto& header = add<Header>(options.height);
    header.setZ(1);
    headerBottom_ = header.height();
    if (!options.title.isEmpty()) {
        header.addAt<CpuToGpuTextImage>(Header::Place::Center, 380, 80, options.title, "", options.titleSize,
                                        Palette::SURFACE, true);
    }
    if (options.back) {
        addBackButton(header, options.back);
        onBackKey(options.back);
    }
    return header;
}

void DesktopScreen::addBackButton(Header& header, Callback back) {
    auto& button = header.addAt<Button>(Header::Place::Left, Assets::getTendrelTexture("backBtn"));
    button.setHeight(header.height());
    button.triggered.connect(*this, [this, back = std::move(back)] { stepBack(back); });
}

void DesktopScreen::onBackKey(Callback back) {
    runtime().keyDown.connect(*this, [back = std::move(back)](KeyEvent& key) {
        if (!key.isBack())
            return;
        key.defaultPrevented = true;
        back();
    });
}

Callback DesktopScreen::leadingTo(const ScreenClass& screen, std::any switchData) const {
    return [this, &screen, switchData = std::move(switchData)] { switchTo(screen, switchData); };
}

const ScreenClass& DesktopScreen::backScreenOr(const ScreenClass& usual) const {
    const ScreenClass* named = dataAs<Screens::BackTo>().backScreen;
    return named ? *named : usual;
}

void DesktopScreen::showTabBar(bool shown) {
    if (MyTools::bottomTab)
        MyTools::bottomTab->show(shown);
}

void DesktopScreen::setBackdrop(const QColor& color) {
    stage().setColor(color);
}

void DesktopScreen::showLoading(QRectF area, WaitSign::Over over, DisplayObject* within) {
    waitSign_ = within ? within->add<WaitSign>(area, over) : add<WaitSign>(area, over);
}

void DesktopScreen::showLoading() {
    if (waitSign_)
        waitSign_->showWaiting();
    else
        showLoading({0, headerBottom_, width(), height() - headerBottom_});
}

void DesktopScreen::showLoaded(const QString& emptyText) {
    patience_.cancel();
    if (!waitSign_ && !emptyText.isEmpty())
        showLoading();
    if (waitSign_)
        waitSign_->showLoaded(emptyText);
}

void DesktopScreen::showLoadFailed(const QString& text) {
    showLoaded(text);
}

void DesktopScreen::sayFailedUnlessLoadedInTime(Callback sayFailed) {
    patience_ = runtime().setTimeout(*this, Patience::SCREEN, std::move(sayFailed));
}

void DesktopScreen::ask(Topic<DataResultVO> replyTo, Fields fields, SendCommandVO options) const {
    options.essential |= !isInitialized();
    sendRequest(*this, Intent::Ask, replyTo, std::move(fields), std::move(options));
}

void DesktopScreen::change(Topic<DataResultVO> replyTo, Fields fields, SendCommandVO options) const {
    options.essential |= !isInitialized();
    sendRequest(*this, Intent::Change, replyTo, std::move(fields), std::move(options));
}

void DesktopScreen::toast(const QString& text, Duration time) const {
    sendNotification(CoreConst::TOAST, {text, time});
}

void DesktopScreen::alert(const QString& message, const QString& title, const std::vector<AlertButton>& buttons) {
    alert_ = Alert::show(message, title, buttons);
}

void DesktopScreen::confirm(const QString& question, const QString& title, AlertButton yes) {
    alert(question, title, {{"取消"}, std::move(yes)});
}

void DesktopScreen::onDispose() {
    AppBaseScreen::onDispose();
    alert_.reset();
    setBackdrop(Palette::BACKDROP);
}

QString childCaption() {
    return MyTools::myChild.realName + " ( " + MyTools::myChild.operId + " )";
}

} // namespace tendrel
