#include "app/screens/common/ChartScreen.h"
#include "app/screens/reports/levels/LevelRules.h"
#include "app/screens/reports/levels/WordLevelChart.h"
#include "platform/controls/PickerList.h"

namespace tendrel {
namespace {

constexpr double ABOVE_CHART = 40;
constexpr double PICKER_MARGIN = 6;
constexpr auto WORD_TASK = "yy.W";

/// The chosen child's word count beside the goal of the level that the parent picks.
class WordLevelScreen final : public ChartScreen {
public:
    static constexpr auto NAME = "WordLevelScreen";
    WordLevelScreen() : ChartScreen(NAME) { on(GET_USER_LEVEL, &WordLevelScreen::showCounts); }

private:
    static constexpr Topic<DataResultVO> GET_USER_LEVEL{"getUserLevel"};

    void initialize() override;
    void showCounts(const Reply& reply);

    WordLevelChart* chart_ = nullptr;
};

void WordLevelScreen::initialize() {
    setBackdrop(Palette::SURFACE);
    Header& header = addReportHeader("单词等级");
    auto& corner = header.addAt<Sprite>(Header::Place::Right);
    auto& picker = corner.add<PickerList>(QStringList(WORD_LEVEL_NAMES.begin(), WORD_LEVEL_NAMES.end()));
    corner.setSize(picker.width() + PICKER_MARGIN, picker.height());
    picker.changed.connect(*this, [this](int index) {
        chart_->lv = index + 1;
        chart_->refresh();
    });

    const double top = header.height() + ABOVE_CHART;
    chart_ = &add<WordLevelChart>(static_cast<int>(height() - top));
    chart_->setY(top);
    showLoading();

    ask(GET_USER_LEVEL, {TendrelCmdStr::QUI_USER_LEVEL, MyTools::myChild.operId, WORD_TASK});
}

void WordLevelScreen::showCounts(const Reply& reply) {
    if (reply.failed())
        return showLoadFailed();
    showLoaded();
    chart_->myValue = reply.wholeNumber(3);
    chart_->goals = {reply.wholeNumber(4), reply.wholeNumber(5), reply.wholeNumber(6)};
    chart_->refresh();
}

} // namespace

const ScreenClass Screens::WORD_LEVEL = ScreenClass::of<WordLevelScreen>();

} // namespace tendrel
