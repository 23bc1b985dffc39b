#include "app/screens/common/DesktopScreen.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"

namespace tendrel {
namespace {

constexpr int SHORTEST_PASSWORD = 6;
constexpr double MARGIN = 24;
constexpr double ROW_HEIGHT = 44;

/// Sets a new password for the chosen child's account on the pad.
class ModifyPadPswScreen final : public DesktopScreen {
public:
    static constexpr auto NAME = "ModifyPadPswScreen";
    ModifyPadPswScreen() : DesktopScreen(NAME) { on(MODIFY_PAD_PSW, &ModifyPadPswScreen::showResult); }

private:
    static constexpr Topic<DataResultVO> MODIFY_PAD_PSW{"ModifyPadPswScreenModifyPadPsw"};

    void initialize() override;
    void submit();
    void showResult(const Reply& reply);
    void goBack() const { switchTo(backScreenOr(Screens::MAIN_MENU)); }

    TextInput* password_ = nullptr;
};

void ModifyPadPswScreen::initialize() {
    const Header& header = addHeader({.title = "修改平板密码", .back = [this] { goBack(); }, .height = 46});
    const auto placeAt = [this](Control& row, double top) {
        row.setPosition(MARGIN, top);
        row.setSize(width() - 2 * MARGIN, ROW_HEIGHT);
    };

    auto& id = add<TextInput>(TextInputOptions{.prompt = "ID", .size = 20});
    id.setText(MyTools::myChild.operId);
    id.setEditable(false);
    id.setTouchable(false);
    placeAt(id, header.height() + MARGIN);

    password_ = &add<TextInput>(TextInputOptions{.prompt = "新密码1",
                                                 .size = 20,
                                                 .maxChars = 20,
                                                 .takes = Takes::LettersAndDigits,
                                                 .masked = true,
                                                 .returnKey = Qt::EnterKeyGo,
                                                 .promptSize = 16});
    password_->entered.connect(*this, [this] { password_->stopEditing(); });
    placeAt(*password_, id.bottom() + Theme::GUTTER);

    auto& button = add<Button>("确认");
    button.triggered.connect(*this, [this] { submit(); });
    placeAt(button, password_->bottom() + MARGIN);
}

void ModifyPadPswScreen::submit() {
    const ChildVO& child = MyTools::myChild;
    if (!parseInteger(child.operId) || child.operCode.isEmpty())
        return toast("请输入ID号");
    if (password_->text().size() < SHORTEST_PASSWORD) {
        password_->setText({});
        return toast("请输入至少6位数密码");
    }
    change(MODIFY_PAD_PSW, {TendrelCmdStr::SET_PWD_FORCE, child.operCode, password_->text()},
           {.type = SendCommandVO::QUEUE});
}

void ModifyPadPswScreen::showResult(const Reply& reply) {
    if (!reply.succeeded())
        return toast(toldOfChange(reply, {}, "密码修改失败"));
    toast("成功修改密码");
    goBack();
}

} // namespace

const ScreenClass Screens::MODIFY_PAD_PSW = ScreenClass::of<ModifyPadPswScreen>();

} // namespace tendrel
