#pragma once

#include "platform/display/Sprite.h"

#include <array>

namespace tendrel {

/// The child's word count and a goal, as two bars on a scale of the school grades. It is empty until `refresh`.
class WordLevelChart final : public Sprite {
public:
    explicit WordLevelChart(int baseHeight = 0);

    void refresh();

    /// The level shown, from 1 to 3.
    int lv = 1;
    int myValue = 0;
    /// One for each level.
    std::array<int, 3> goals{};

private:
    struct BarLook;

    int rowHeight() const;
    void drawScale();
    void drawBar(const BarLook& look, const QString& caption, int words);

    int baseHeight_;
    Sprite& scaleLayer_ = add<Sprite>();
    Sprite& barLayer_ = add<Sprite>();
    Sprite& textLayer_ = add<Sprite>();
};

} // namespace tendrel
