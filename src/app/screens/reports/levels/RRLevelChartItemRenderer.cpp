#include "app/screens/reports/levels/RRLevelChartItemRenderer.h"

namespace tendrel {
namespace {

constexpr double ROW_HEIGHT = 50;
constexpr double LABEL_TOP = 4;
constexpr double BAR_TOP = 24;
constexpr double BAR_HEIGHT = 16;

} // namespace

RRLevelChartItemRenderer::RRLevelChartItemRenderer()
    : label_(add<Label>("", TextFormat{.size = 12, .color = QColor(0x666666)})) {
    setHeight(ROW_HEIGHT);
    label_.setPosition(MARGIN, LABEL_TOP);
    for (size_t i = 0; i < segments_.size(); ++i)
        segments_[i] = &add<Quad>(0, BAR_HEIGHT, COLORS[i]);
}

void RRLevelChartItemRenderer::commitData() {
    const int length = static_cast<int>(width()) - 2 * MARGIN;
    const LevelCounts lengths = segmentLengths(data().counts, length);
    std::vector<TextSpan> spans{{data().name + ':'}};
    int x = MARGIN;
    for (size_t i = 0; i < segments_.size(); ++i) {
        spans.push_back({' ' + QString::number(data().counts[i]), COLORS[i]});
        segments_[i]->setPosition(x, BAR_TOP);
        segments_[i]->setWidth(lengths[i]);
        segments_[i]->setVisible(lengths[i] > 0);
        x += lengths[i];
    }
    label_.setWidth(length);
    label_.setSpans(std::move(spans));
}

} // namespace tendrel
