#include "app/screens/reports/levels/WordLevelChart.h"

#include "app/screens/reports/levels/ChartFont.h"
#include "app/screens/reports/levels/LevelRules.h"
#include "app/state/MyTools.h"
#include "platform/display/Quad.h"

namespace tendrel {
namespace {

constexpr auto FONT_CHARACTERS = "1234567890年级我的单词目标熟练专家精通高中一二三四五六初:级省市校竞赛/";
constexpr QColor TEXT_COLOR{0x99, 0x99, 0x99};
constexpr QColor LINE_COLOR{0xAA, 0xAA, 0xAA};
constexpr double LINE_ALPHA = 0.3;
constexpr double BAR_ALPHA = 0.7;
constexpr double BAR_WIDTH = 40;
constexpr double LABEL_ABOVE_BAR = 20;
/// Keeps the texts off the screen's edges.
constexpr double INSET = 4;

} // namespace

struct WordLevelChart::BarLook {
    double x;
    double labelX;
    QColor color;
};

WordLevelChart::WordLevelChart(int baseHeight) : baseHeight_(baseHeight) {
    ChartFont::build(FONT_CHARACTERS, TEXT_COLOR);
}

void WordLevelChart::refresh() {
    for (Sprite* layer : {&scaleLayer_, &barLayer_, &textLayer_})
        layer->disposeChildren();
    drawScale();
    drawBar({.x = 130, .labelX = 110, .color = QColor(0xA6E52D)}, "我的单词:", myValue);
    drawBar({.x = 220, .labelX = 212, .color = QColor(0xEA9F29)},
            QString(WORD_LEVEL_NAMES.at(lv - 1)) + "目标:", goals.at(lv - 1));
}

int WordLevelChart::rowHeight() const {
    return baseHeight_ / static_cast<int>(WORD_LEVEL_TABLE.size());
}

void WordLevelChart::drawScale() {
    int y = baseHeight_;
    for (const GradeWords& grade : WORD_LEVEL_TABLE) {
        y -= rowHeight();
        auto& line = scaleLayer_.add<Quad>(MyTools::standWidth, 1, LINE_COLOR);
        line.setAlpha(LINE_ALPHA);
        line.setY(y);
        const QString text = QString("%1 %2").arg(grade.name).arg(grade.values.at(lv - 1));
        textLayer_.add(ChartFont::label(text)).setPosition(INSET, y);
    }
}

void WordLevelChart::drawBar(const BarLook& look, const QString& caption, int words) {
    const int height = wordScalePosition(words, lv, rowHeight());
    auto& bar = barLayer_.add<Quad>(BAR_WIDTH, height, look.color);
    bar.setAlpha(BAR_ALPHA);
    bar.setPosition(look.x, baseHeight_ - height);

    auto& label = textLayer_.add(ChartFont::label(caption + QString::number(words)));
    const double rightmost = std::floor(MyTools::standWidth - INSET - label.width());
    label.setPosition(std::min(look.labelX, rightmost), bar.y() - LABEL_ABOVE_BAR);
}

} // namespace tendrel
