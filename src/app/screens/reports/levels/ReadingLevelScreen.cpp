#include "app/screens/common/ChartScreen.h"
#include "app/screens/reports/levels/ChartFont.h"
#include "app/screens/reports/levels/RRLevelChartItemRenderer.h"
#include "platform/controls/List.h"

namespace tendrel {
namespace {

using Row = RRLevelChartItemRenderer;
using Legend = std::array<const char*, 3>;

constexpr auto NO_LEVELS = "还没有等级记录";
constexpr Legend QUESTIONS_LEGEND{"已学会(题目数)", "做错", "未开始"};
constexpr Legend CARDS_LEGEND{"已学会", "正在学", "没学"};
constexpr std::array LEGEND_COLORS{Row::COLORS[0], Row::COLORS[1], QColor(0xAA, 0xAA, 0xAA)};
constexpr auto FONT_CHARACTERS = "0123456789.abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ@"
                                 "已学会做错未开始高一二三初四五六年级(题目数)正在没%/";

/// How far the chosen child has come in each level of reading, of exercises or of cards.
class ReadingLevelScreen final : public ChartScreen {
public:
    static constexpr auto NAME = "ReadingLevelScreen";
    ReadingLevelScreen() : ChartScreen(NAME) { on(DATA_REC, &ReadingLevelScreen::takeLevel); }

    void prepare(const std::any& query) override { reportReady(query); }

private:
    static constexpr Topic<DataResultVO> DATA_REC{"dataRec"};

    void initialize() override;
    void onDispose() override;
    Sprite& addLegend(const Legend& texts);
    void takeLevel(const Reply& reply);

    List<LevelRow>* list_ = nullptr;
};

void ReadingLevelScreen::initialize() {
    const auto query = dataAs<Screens::LevelQuery>();
    setBackdrop(Palette::SURFACE);
    const Header& header = addReportHeader(query.title);
    ChartFont::build(FONT_CHARACTERS, Qt::white);
    Sprite& legend = addLegend(query.command == TendrelCmdStr::QUERY_TJ_YCD ? CARDS_LEGEND : QUESTIONS_LEGEND);
    legend.setY(header.height() + Row::MARGIN);

    list_ = &add<List<LevelRow>>();
    list_->setY(std::ceil(legend.bottom()) + Row::MARGIN);
    list_->setSize(width(), height() - list_->y());
    list_->setItemRenderer<Row>();
    showLoading(QRectF(list_->position(), list_->size()));

    ask(DATA_REC, {query.command, MyTools::myChild.operId});
}

void ReadingLevelScreen::onDispose() {
    ChartScreen::onDispose();
    ChartFont::release();
}

Sprite& ReadingLevelScreen::addLegend(const Legend& texts) {
    auto& legend = add<Sprite>();
    double right = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        auto& label = legend.add(ChartFont::label(texts[i], LEGEND_COLORS[i]));
        label.setX(right + Row::MARGIN);
        right = std::ceil(label.right());
    }
    return legend;
}

void ReadingLevelScreen::takeLevel(const Reply& reply) {
    if (reply.failed())
        return showLoadFailed();
    std::vector<LevelRow> levels;
    for (const Reply row : reply.rows())
        levels.push_back(
            {.name = levelName(row.text(1)), .counts = {row.wholeNumber(2), row.wholeNumber(3), row.wholeNumber(4)}});
    list_->setDataProvider(std::vector(levels.rbegin(), levels.rend()));
    showLoaded(levels.empty() ? NO_LEVELS : "");
}

} // namespace

const ScreenClass Screens::READING_LEVEL = ScreenClass::of<ReadingLevelScreen>();

} // namespace tendrel
