#pragma once

#include "app/screens/reports/levels/LevelRules.h"
#include "platform/controls/ItemRenderer.h"
#include "platform/controls/Label.h"
#include "platform/display/Quad.h"

namespace tendrel {

struct LevelRow {
    QString name;
    LevelCounts counts{};
};

/// A study level's three counts, as figures and as a stacked bar.
class RRLevelChartItemRenderer final : public ItemRenderer<LevelRow> {
public:
    static constexpr std::array COLORS{QColor(0x96, 0xD4, 0x71), QColor(0xEF, 0xC6, 0x57), QColor(0xCC, 0xCC, 0xCC)};
    static constexpr int MARGIN = 10;

    RRLevelChartItemRenderer();

private:
    void commitData() override;

    Label& label_;
    std::array<Quad*, COLORS.size()> segments_{};
};

} // namespace tendrel
