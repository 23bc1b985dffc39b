/*
 * Lets the user choose a kind of task and a period, and announces a press of the query button
 * through submitted. The choice is not stored apart: taskCode and period read the tabs and date
 * fields whenever they are called. Changing the period tab runs layOut, which shows or hides the
 * date row and moves the button.
 */
#include "app/screens/reports/statistics/QueryPanel.h"

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/io/Dates.h"

#include <array>

namespace tendrel {
namespace {

struct KindTab {
    const char* label;
    const char* code;
};

struct PeriodTab {
    const char* label;
    int days;
};

// Zero days marks the tab with typed dates, so no preset may have that length.
constexpr int CUSTOM = 0;
constexpr int LONGEST_PRESET = 60;
// The selected tab's index picks the entry here, so a label and its code move together when the
// order changes.
constexpr std::array<KindTab, 4> KINDS{{{"单词", "yy.W"}, {"阅读", "yy.R"}, {"习题", "yy.E"}, {"卡片", "Y.cd"}}};
constexpr std::array<PeriodTab, 4> PERIODS{{{"10天", 10}, {"30天", 30}, {"60天", LONGEST_PRESET}, {"其他", CUSTOM}}};

constexpr double GAP = 2;
constexpr double BUTTON_HEIGHT = 50;
constexpr double DATE_ROW_HEIGHT = 56;
constexpr QSizeF DATE_FIELD{120, 40};
constexpr double BETWEEN_DATES = 32;
constexpr int DATE_DIGITS = 8;

} // namespace

QueryPanel::QueryPanel(QDate today)
    : today_(today), kinds_(&add<TabBar>(tabsOf(KINDS))), periods_(&add<TabBar>(tabsOf(PERIODS))) {
    const double middle = Stage::WIDTH / 2;
    dateRow_->add<Quad>(Stage::WIDTH, DATE_ROW_HEIGHT, Palette::SURFACE);
    dateRow_->add<Quad>(10, 1, Palette::MUTED_TEXT).setPosition(middle - 5, DATE_ROW_HEIGHT / 2);
    // The fields start out with the longest preset, so the custom tab opens on a filled-in period.
    // They stand 32 apart around the middle, with the short dash between them.
    start_ = &addDateField("开始时间", today.addDays(-LONGEST_PRESET), middle - BETWEEN_DATES / 2 - DATE_FIELD.width());
    end_ = &addDateField("结束时间", today, middle + BETWEEN_DATES / 2);

    // This is a copy of the theme's style, so the square corners apply to this button alone.
    ButtonStyle edgeToEdge = Theme::current().button(Theme::PRIMARY);
    edgeToEdge.radius = 0;
    query_ = &add<Button>("查询", edgeToEdge);
    query_->setSize(Stage::WIDTH, BUTTON_HEIGHT);
    query_->triggered.connect(*this, [this] { submitted.emit(); });
    periods_->changed.connect(*this, [this] { layOut(); });
    layOut();
}

// Eight digits are just enough for the "yyyyMMdd" that Period::parse expects. A shorter entry can
// still be typed and is turned down there.
TextInput& QueryPanel::addDateField(const QString& prompt, QDate day, double x) {
    auto& field =
        dateRow_->add<TextInput>(TextInputOptions{.prompt = prompt, .maxChars = DATE_DIGITS, .takes = Takes::Digits});
    field.setText(formatDate(day));
    field.setSize(DATE_FIELD);
    field.setPosition(x, (DATE_ROW_HEIGHT - DATE_FIELD.height()) / 2);
    return field;
}

// Each position builds on the row above, so the order counts. The date row is placed even while
// hidden, because the button then takes over its y.
void QueryPanel::layOut() {
    periods_->setY(kinds_->bottom() + GAP);
    dateRow_->setY(periods_->bottom() + GAP);
    dateRow_->setVisible(isCustom());
    query_->setY(isCustom() ? dateRow_->bottom() + GAP : dateRow_->y());
}

bool QueryPanel::isCustom() const {
    return PERIODS[periods_->selectedIndex()].days == CUSTOM;
}

QString QueryPanel::taskCode() const {
    return KINDS[kinds_->selectedIndex()].code;
}

// Only typed dates can yield nothing; a preset always gives a period. Ten days on 11 March means 1
// to 10 March, and today_ stays the day given to the constructor.
std::optional<Period> QueryPanel::period() const {
    return isCustom() ? Period::parse(start_->text(), end_->text())
                      : Period::daysBefore(today_, PERIODS[periods_->selectedIndex()].days);
}

} // namespace tendrel
