#include "app/screens/common/DesktopScreen.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"
#include "shared/names/CmdStr.h"

namespace tendrel {
namespace {

constexpr double MARGIN = 24;
constexpr double ROW_HEIGHT = 44;
constexpr double ID_WIDTH = 120;
constexpr int TIME_LENGTH = 6;
constexpr std::array DAY_KINDS{"平日", "假期"};
constexpr std::array WINDOW_ENDS{"开始时间", "结束时间"};

/// An input with a white prompt, which is why it is dark while it is empty.
class MyTextinput final : public TextInput {
public:
    MyTextinput(const QRectF& box, const QString& prompt, int maxChars = 8)
        : TextInput(
              {.prompt = prompt, .size = 20, .maxChars = maxChars, .promptSize = 16, .promptColor = Palette::SURFACE}) {
        setPosition(box.topLeft());
        setSize(box.size());
        auto& shade = add<Shape>().drawRoundRect(QRectF({}, size()).adjusted(1, 1, -1, -1), Theme::RADIUS - 1, SHADE);
        shade.stackBefore(&promptLabel());
        changed.connect(*this, [this, &shade] { shade.setVisible(text().isEmpty()); });
    }

private:
    static constexpr QColor SHADE{0xA8, 0x9F, 0x9A};
};

/// Shows and sets when a student may log in, on ordinary days and on holidays.
class TimeLimitScreen final : public DesktopScreen {
public:
    static constexpr auto NAME = "TimeLimitScreen";
    TimeLimitScreen() : DesktopScreen(NAME) {
        on(GET_TIME_LIMIT, &TimeLimitScreen::showTimes);
        on(SET_TIME_LIMIT, [this](const Reply& reply) {
            toast(toldOfChange(reply, "设置成功", "设置失败"));
            // The times as the server has them now show whether they were set.
            if (reply.outcome() == Outcome::Lost)
                read();
        });
    }

private:
    static constexpr Topic<DataResultVO> GET_TIME_LIMIT{"TimeLimitScreengetTimeLimit"};
    static constexpr Topic<DataResultVO> SET_TIME_LIMIT{"TimeLimitScreensetTimeLimit"};

    void initialize() override;
    void addWindow(const QString& dayKind, double top);
    void addButton(const QString& label, const QString& style, QPointF place, Callback action);
    void read();
    void showTimes(const Reply& reply);
    void write();

    TextInput* id_ = nullptr;
    /// In the order in which they travel.
    std::vector<TextInput*> times_;
};

void TimeLimitScreen::initialize() {
    const Header& header = addHeader({.title = "登录时间控制", .height = 50});
    id_ = &add<MyTextinput>(QRectF(MARGIN, header.height() + MARGIN, ID_WIDTH, ROW_HEIGHT), "ID");
    addButton("查看时间控制", Theme::SECONDARY, {id_->right() + Theme::GUTTER, id_->y()}, [this] { read(); });
    for (const QString dayKind : DAY_KINDS)
        addWindow(dayKind, (times_.empty() ? id_ : times_.back())->bottom() + Theme::GUTTER);
    addButton("设置时间控制", Theme::PRIMARY, {MARGIN, times_.back()->bottom() + MARGIN}, [this] { write(); });
}

void TimeLimitScreen::addWindow(const QString& dayKind, double top) {
    auto& caption = add<Label>(dayKind, TextFormat{.size = 13, .color = Palette::MUTED_TEXT});
    caption.setPosition(MARGIN, top);
    QRectF box(MARGIN, std::ceil(caption.bottom()) + 4, width() - 2 * MARGIN, ROW_HEIGHT);
    for (const auto* end : WINDOW_ENDS) {
        times_.push_back(&add<MyTextinput>(box, dayKind + end, TIME_LENGTH));
        box.translate(0, ROW_HEIGHT + 8);
    }
}

void TimeLimitScreen::addButton(const QString& label, const QString& style, QPointF place, Callback action) {
    auto& button = add<Button>(label, style);
    button.setPosition(place);
    button.setSize(width() - MARGIN - place.x(), ROW_HEIGHT);
    button.triggered.connect(*this, std::move(action));
}

void TimeLimitScreen::read() {
    if (parseInteger(id_->text()))
        ask(GET_TIME_LIMIT, {CmdStr::GET_T_LIMIT_SET, id_->text()}, {.type = SendCommandVO::QUEUE_SCREEN});
}

void TimeLimitScreen::showTimes(const Reply& reply) {
    if (!reply.succeeded() || reply.status() != Reply::OK)
        return;
    for (int field = 1; TextInput * time : times_)
        time->setText(reply.text(field++));
}

void TimeLimitScreen::write() {
    Fields fields{CmdStr::SET_TIME_LIMIT, id_->text()};
    for (const TextInput* time : times_) {
        // A time that the input cut is not one that the server has, and would be written as if it had been typed.
        if (time->text().size() != TIME_LENGTH || time->text().trimmed().isEmpty() || time->isCut())
            return toast("请输入合法时间格式（必须6位数字）");
        fields.append(time->text());
    }
    // A request that is still under way must not cost this one its turn.
    change(SET_TIME_LIMIT, fields, {.type = SendCommandVO::QUEUE_SCREEN, .essential = true});
}

} // namespace

const ScreenClass Screens::TIME_LIMIT = ScreenClass::of<TimeLimitScreen>();

} // namespace tendrel
