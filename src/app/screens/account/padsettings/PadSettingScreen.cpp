#include "app/screens/common/DesktopScreen.h"
#include "components/text/TendrelLabel.h"
#include "platform/controls/Check.h"
#include "shared/names/CmdStr.h"

namespace tendrel {
namespace {

/// In the order of their characters in the flag string.
constexpr std::array SETTINGS{"平板聊天：", "学习背景音乐："};
constexpr double MARGIN = 20;
constexpr double ROW_HEIGHT = 50;
constexpr double BOX_SIZE = 30;
constexpr double HAIRLINE = 0.5;

/// The characters of the pad's other settings stay as they are.
QString withFlag(const QString& flags, int position, bool on) {
    return flags.leftJustified(position + 1, 'N').replace(position, 1, on ? 'Y' : 'N');
}

/// Switches chat and background music on the chosen child's pad, one change at a time.
class PadSettingScreen final : public DesktopScreen {
public:
    static constexpr auto NAME = "PadSettingScreen";
    PadSettingScreen() : DesktopScreen(NAME) {
        on(GET_CHAT_STATU, &PadSettingScreen::receiveFlags);
        on(SET_CHAT_STATU, &PadSettingScreen::finishChange);
    }

    void prepare(const std::any&) override {
        ask(GET_CHAT_STATU, {CmdStr::QRY_CHAT_STAT, MyTools::myChild.operId}, {.type = SendCommandVO::QUEUE_SCREEN});
    }

private:
    static constexpr Topic<DataResultVO> GET_CHAT_STATU{"PadSettingScreenGetChatStatu"};
    static constexpr Topic<DataResultVO> SET_CHAT_STATU{"PadSettingScreenSetChatStatu"};

    struct Switch {
        Label* label = nullptr;
        Check* box = nullptr;
    };

    void receiveFlags(const Reply& reply);
    void initialize() override;
    void addSwitch(double top);
    void showConfirmedFlags();
    void beginChange(int position, bool on);
    void finishChange(const Reply& reply);

    /// The flag string as the server last confirmed it; none when it could not be fetched.
    std::optional<QString> allSetting_;
    /// The flag string of the change in flight.
    std::optional<QString> newAllSetting_;
    std::vector<Switch> switches_;
};

void PadSettingScreen::receiveFlags(const Reply& reply) {
    constexpr int FLAGS = 3;
    if (reply.succeeded() && reply.size() > FLAGS)
        allSetting_ = reply.text(FLAGS);
    if (!isInitialized())
        return reportReady();
    // The look-up after a change whose answer was lost: the boxes show what the pad has, and take taps again.
    newAllSetting_.reset();
    showConfirmedFlags();
}

void PadSettingScreen::initialize() {
    const Header& header = addHeader({.title = "孩子平板设置", .back = leadingTo(Screens::MAIN_MENU), .height = 46});
    for (double top = header.height() + Theme::GUTTER; switches_.size() < SETTINGS.size(); top += ROW_HEIGHT)
        addSwitch(top);
    showConfirmedFlags();
}

void PadSettingScreen::addSwitch(double top) {
    auto& row = add<Quad>(width(), ROW_HEIGHT, Palette::SURFACE);
    row.setY(top);
    if (!switches_.empty())
        row.add<Quad>(width() - MARGIN, HAIRLINE, Palette::LINE).setX(MARGIN);

    auto& label = row.add<TendrelLabel>(20, allSetting_ ? Palette::TEXT : Palette::FAINT_TEXT);
    label.setSize(200, 26);
    label.centerAt(MARGIN + label.width() / 2, ROW_HEIGHT / 2);

    auto& box = row.add<Check>();
    box.setSize(BOX_SIZE, BOX_SIZE);
    box.setPosition(width() - MARGIN - BOX_SIZE, (ROW_HEIGHT - BOX_SIZE) / 2);
    box.setDisabled(!allSetting_);
    box.toggled.connect(*this, [this, position = int(switches_.size())](bool on) { beginChange(position, on); });
    switches_.push_back({.label = &label, .box = &box});
}

void PadSettingScreen::showConfirmedFlags() {
    for (int position = 0; position < std::ssize(switches_); ++position) {
        const bool on = allSetting_.value_or("").mid(position, 1) == "Y";
        switches_[position].box->setSelected(on);
        switches_[position].label->setText(QString(SETTINGS[position]) + (on ? "开" : "关"));
    }
}

void PadSettingScreen::beginChange(int position, bool on) {
    if (newAllSetting_) {
        switches_[position].box->setSelected(!on);
        return toast("修改提交中，请稍后");
    }
    newAllSetting_ = withFlag(allSetting_.value(), position, on);
    change(SET_CHAT_STATU, {CmdStr::SET_CHAT_STAT, MyTools::myChild.operId, *newAllSetting_},
           {.type = SendCommandVO::QUEUE_SCREEN});
}

void PadSettingScreen::finishChange(const Reply& reply) {
    if (!newAllSetting_)
        return;
    toast(toldOfChange(reply, "设置成功", "设置失败"));
    // Until the flags are read again, a tap would change what may no longer be the pad's.
    if (reply.outcome() == Outcome::Lost)
        return ask(GET_CHAT_STATU, {CmdStr::QRY_CHAT_STAT, MyTools::myChild.operId}, {.type = SendCommandVO::QUEUE});
    const auto sent = std::exchange(newAllSetting_, std::nullopt);
    if (reply.succeeded())
        allSetting_ = sent;
    showConfirmedFlags();
}

} // namespace

const ScreenClass Screens::PAD_SETTING = ScreenClass::of<PadSettingScreen>();

} // namespace tendrel
