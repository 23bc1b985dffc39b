#include "app/screens/account/admin/NoStudentChosen.h"
#include "app/screens/account/admin/StudentSearch.h"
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
    ModifyPadPswScreen() : DesktopScreen(NAME) {
        on(MODIFY_PAD_PSW, &ModifyPadPswScreen::showResult);
        on(GET_LOGIN_CODE, [this](const Reply& reply) {
            isLookingUp_ = false;
            mayLookUpAgain_ = !reply.succeeded();
            loginCode_ = StudentSearch::loginCode(reply, MyTools::myChild.operId);
        });
    }

private:
    static constexpr Topic<DataResultVO> MODIFY_PAD_PSW{"ModifyPadPswScreenModifyPadPsw"};
    static constexpr Topic<DataResultVO> GET_LOGIN_CODE{"ModifyPadPswScreenGetLoginCode"};

    void initialize() override;
    void lookUpLoginCode();
    void submit();
    void showResult(const Reply& reply);
    void goBack() const { switchTo(backScreenOr(Screens::MAIN_MENU)); }

    TextInput* password_ = nullptr;
    /// The pad's login name, which the password is set for.
    std::optional<QString> loginCode_;
    bool isLookingUp_ = false;
    /// The last look-up did not end in an answer.
    bool mayLookUpAgain_ = false;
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
    lookUpLoginCode();
}

// The back office knows a student by ID alone.
void ModifyPadPswScreen::lookUpLoginCode() {
    const ChildVO& child = MyTools::myChild;
    if (!child.operCode.isEmpty())
        loginCode_ = child.operCode;
    else if (MyTools::IS_SU && parseInteger(child.operId)) {
        isLookingUp_ = true;
        ask(GET_LOGIN_CODE, StudentSearch::byId(child.operId), {.type = SendCommandVO::QUEUE});
    }
}

void ModifyPadPswScreen::submit() {
    if (!parseInteger(MyTools::myChild.operId))
        return toast(noStudentChosen());
    if (password_->text().size() < SHORTEST_PASSWORD) {
        password_->setText({});
        return toast("请输入至少6位数密码");
    }
    if (!loginCode_) {
        if (std::exchange(mayLookUpAgain_, false))
            lookUpLoginCode();
        return toast(isLookingUp_ ? "正在查找学生的登录名，请稍后" : "找不到学生的登录名，无法修改密码");
    }
    change(MODIFY_PAD_PSW, {TendrelCmdStr::SET_PWD_FORCE, *loginCode_, password_->text()},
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
