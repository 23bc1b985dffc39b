/*
 * Draws the days of the task record and the headings above their figures. A day's row is reused
 * for other data: initialize builds the fixed parts once, and commitData rewrites everything that
 * depends on the day, adding lines when needed but never removing them. The heading finds its
 * columns by measuring sample text in the same bitmap font as the lines, so that font must be
 * ready before either is filled.
 */
#include "app/screens/reports/taskrecord/TaskLoginItemRenderer.h"

#include "app/state/MyTools.h"
#include "components/text/BitmapFontUtils.h"
#include "framework/assets/Assets.h"
#include "platform/io/Dates.h"

namespace tendrel {
namespace {

constexpr double WIDTH = MyTools::standWidth;
constexpr double HEADING_HEIGHT = 28;
constexpr double DATE_HEIGHT = 30;
constexpr double DATE_X = 30;
constexpr double LINE_HEIGHT = 46;
constexpr double LINE_X = 62;
constexpr double GAP_BELOW_LINES = 18;
constexpr double HAIRLINE = 0.5;
constexpr double TEXT_SIZE = 20;

constexpr QColor LINE_TEXT{0x66, 0x66, 0x66};
constexpr QColor PAPER{0xFE, 0xFE, 0xFE};
constexpr QColor WEEKEND{0xBD, 0xE4, 0xF0};

QColor dateColor(const QString& finishMark) {
    if (finishMark == DailyItemVO::ON_LEAVE)
        return 0xF7C677;
    // Every mark except leave and not started shares the last colour, a finished day included; the
    // tick is what sets that one apart.
    return finishMark == DailyItemVO::NOT_STARTED ? 0xBBBBBB : 0x9ECF35;
}

QString dateLine(QDate day) {
    // Qt numbers Sunday as 7, and the remainder turns it into 0 while Monday to Saturday stay 1 to
    // 6.
    return day.isValid() ? formatDate(day, "MM.dd ") + MyTools::getWeekDay(day.dayOfWeek() % 7) : QString();
}

Label& addLabel(Sprite& parent, double x, double height) {
    auto& label = parent.add(BitmapFontUtils::getLabel({}, TEXT_SIZE, LINE_TEXT, Qt::AlignLeft | Qt::AlignVCenter));
    label.setX(x);
    label.setHeight(height);
    return label;
}

/// Measured, because the font's widths are the device's.
double columnCenter(int column) {
    const auto widthOf = [](const QString& text) { return BitmapFontUtils::getLabel(text, TEXT_SIZE)->width(); };
    const QString figure = "000";
    // The sample line ends with the wanted figure, so its width less half a figure is that
    // figure's centre. Column 1 measures a word followed by two figures. This fits lines whose
    // task word is as wide as the sample's two characters.
    return LINE_X + widthOf(KeyValueVO::of("单词", QStringList(column + 1, figure)).text()) - widthOf(figure) / 2;
}

} // namespace

void TaskLoginItemRenderer::initialize() {
    // Children added later lie on top, so the tint comes before the tick and the date.
    weekendTint_ = &add<Quad>(WIDTH, DATE_HEIGHT, WEEKEND);
    paper_ = &add<Quad>(WIDTH, 0, PAPER);
    paper_->setY(DATE_HEIGHT);
    paper_->add<Quad>(WIDTH, HAIRLINE, Palette::LINE);
    tick_ = &add<Image>(Assets::getTendrelTexture("tick"));
    date_ = &addLabel(*this, DATE_X, DATE_HEIGHT);
}

void TaskLoginItemRenderer::commitData() {
    const auto& values = data().values;
    showDate();
    // Lines are added up to the longest day seen so far; a shorter day hides the surplus below.
    while (lines_.size() < values.size())
        addLine();
    for (size_t i = 0; i < lines_.size(); ++i) {
        lines_[i].whole->setVisible(i < values.size());
        if (i < values.size())
            lines_[i].label->setText(values[i].text());
    }
    paper_->setVisible(!values.empty());
    paper_->setHeight(LINE_HEIGHT * static_cast<double>(values.size()));
    // Three tasks give 30 + 3 * 46 + 18 = 186. A day without tasks is just its date, with no gap
    // below.
    setHeight(values.empty() ? DATE_HEIGHT : DATE_HEIGHT + paper_->height() + GAP_BELOW_LINES);
}

void TaskLoginItemRenderer::showDate() {
    const DailyItemVO& day = data();
    date_->setText(dateLine(day.date));
    date_->setColor(dateColor(day.finishMark));
    tick_->setVisible(day.finishMark == DailyItemVO::FINISHED);
    // An invalid date has 0 as its day of the week, so it is never tinted.
    weekendTint_->setVisible(day.date.dayOfWeek() >= Qt::Saturday && !day.values.empty());
}

void TaskLoginItemRenderer::addLine() {
    auto& line = paper_->add<Sprite>();
    // The count before the push is the new line's index, so the first line lies at 0 and the
    // second at 46.
    line.setY(LINE_HEIGHT * static_cast<double>(lines_.size()));
    line.add<Quad>(WIDTH, HAIRLINE, Palette::LINE).setY(LINE_HEIGHT - HAIRLINE);
    lines_.push_back({&line, &addLabel(line, LINE_X, LINE_HEIGHT)});
}

void TaskColumnsHeader::commitData() {
    // The heading is rebuilt for each text, so the former labels have to go first.
    disposeChildren();
    add<Quad>(WIDTH, HEADING_HEIGHT, Palette::ACCENT_TINT);
    int column = 0;
    // Runs of spaces in the text just separate words; a word's place comes from its index and not
    // from the spacing.
    for (const QString& word : data().split(' ', Qt::SkipEmptyParts))
        add<Label>(word, TextFormat{.size = 13, .color = Palette::TEXT})
            .centerAt(columnCenter(column++), HEADING_HEIGHT / 2);
    setHeight(HEADING_HEIGHT);
}

} // namespace tendrel
