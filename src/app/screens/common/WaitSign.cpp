#include "app/screens/common/WaitSign.h"

#include "app/screens/common/EmptyHint.h"
#include "framework/assets/Assets.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"

namespace tendrel {

WaitSign::WaitSign(QRectF area, Over over)
    : spinner_(add<MovieClip>(Assets::getTendrelAtlas().getTextures("pullToFresh/loading_"))),
      plate_(over == Over::Content ? &add<Shape>() : nullptr), hint_(add<EmptyHint>(area.size())) {
    setPosition(area.x(), area.y());
    setTouchable(false);
    spinner_.centerAt(area.width() / 2, area.height() / 2);
    showWaiting();
}

void WaitSign::showWaiting() {
    spinner_.setVisible(true);
    hint_.setText({});
}

void WaitSign::showLoaded(const QString& text) {
    constexpr QSizeF PADDING{12, 8};
    spinner_.setVisible(false);
    hint_.setText(text);
    if (!plate_)
        return;
    plate_->clear();
    if (!text.isEmpty()) {
        const QSizeF size = hint_.textSize() + 2 * PADDING;
        const QPointF corner = hint_.bounds().center() - QPointF(size.width(), size.height()) / 2;
        plate_->drawRoundRect({corner, size}, PADDING.height(), Palette::SURFACE, {Palette::LINE, 1});
    }
}

bool WaitSign::isWaiting() const {
    return spinner_.isVisible();
}

} // namespace tendrel
