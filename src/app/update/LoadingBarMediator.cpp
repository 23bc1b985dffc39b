#include "app/update/LoadingBarMediator.h"

#include "app/state/MyTools.h"
#include "components/text/TendrelLabel.h"
#include "framework/switching/AppLayoutUtils.h"
#include "platform/display/Stage.h"
#include "shared/names/TendrelConst.h"

namespace tendrel {
namespace {

constexpr QSizeF BAR_SIZE{250, 20};
constexpr QColor GREY{0x66, 0x66, 0x66};

void setInputAllowed(bool allowed) {
    stage().overlay().setTouchable(allowed);
    stage().gpuRoot().setTouchable(allowed);
}

} // namespace

LoadingBar::LoadingBar()
    : bar_(add<ProgressBar>(BAR_SIZE.width(), BAR_SIZE.height())),
      label_(add<TendrelLabel>(15, GREY, Qt::AlignCenter)) {
    setPosition((MyTools::standWidth - BAR_SIZE.width()) / 2, std::floor(MyTools::standHeight / 2));
    label_.setSize(BAR_SIZE);
    upVal(0);
}

void LoadingBar::upVal(double value) {
    bar_.setValue(value);
    label_.setText(QString::number(qRound(bar_.value() * 100)) + '%');
}

LoadingBarMediator::LoadingBarMediator() : Mediator(NAME) {
    on(TendrelConst::UPDATE_LOADING_PRO, &LoadingBarMediator::showProgress);
    on(TendrelConst::LOADING_COMPLETE, &LoadingBarMediator::hide);
}

void LoadingBarMediator::showProgress(double fraction) {
    if (!bar_)
        bar_ = AppLayoutUtils::gpuPopUpLayer().add<LoadingBar>();
    setInputAllowed(false);
    bar_->upVal(fraction);
}

void LoadingBarMediator::hide() {
    bar_.reset();
    setInputAllowed(true);
}

} // namespace tendrel
