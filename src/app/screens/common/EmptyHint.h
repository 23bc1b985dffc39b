#pragma once

#include "platform/controls/Label.h"

namespace tendrel {

/// A quiet line in the middle of an area, which says why there is nothing else.
class EmptyHint final : public Label {
public:
    /// For a list that loads again when it is pulled.
    static constexpr auto LOAD_FAILED = "加载失败，请下拉重试";
    /// For what loads when the screen is opened again.
    static constexpr auto NOT_LOADED = "加载失败，请稍后再试";

    explicit EmptyHint(QSizeF area) : Label({}, {.size = 15, .color = Palette::MUTED_TEXT, .align = Qt::AlignCenter}) {
        setSize(area);
    }
};

} // namespace tendrel
