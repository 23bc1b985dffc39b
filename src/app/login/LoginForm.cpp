#include "app/login/LoginForm.h"

#include "components/text/CpuToGpuTextImage.h"
#include "framework/assets/Assets.h"
#include "platform/display/Stage.h"
#include "platform/messaging/Facade.h"
#include "shared/names/TendrelConst.h"

#include <QRegularExpression>

namespace tendrel {
namespace {

constexpr double CENTER = Stage::WIDTH / 2;
/// Puts the spare box where toasts appear, so that none covers the number.
constexpr double TITLE_TOP = 70;
constexpr double BOX_GAP = 10;
constexpr double FIELD_INSET = 14;
constexpr double PROGRESS_SIZE = 14;

} // namespace

QString phoneNumberIn(const QString& text) {
    // With the invisible marks of direction that contact cards and chat apps put around a number.
    static const QRegularExpression BETWEEN_DIGITS(
        R"([\s\-‐–—－()（）\[\]\x{200B}-\x{200F}\x{202A}-\x{202E}\x{2066}-\x{2069}\x{FEFF}])");
    static const QRegularExpression NUMBER(R"(^(?:\+86|＋86|0086)?([0-9０-９]+)$)");
    const auto match = NUMBER.match(QString(text).remove(BETWEEN_DIGITS));
    return match.hasMatch() ? match.captured(1) : text;
}

LoginForm::LoginForm(const QString& savedNumber) {
    auto& title = add<CpuToGpuTextImage>(640, 140, "Tendrel", "", 56, Palette::ACCENT, true);
    title.setY(TITLE_TOP);

    const auto addBox = [this](double top) -> Image& {
        auto& box = add<Image>(Assets::getTendrelTexture("phoneNumBg"));
        box.setPosition(CENTER - box.width() / 2, top);
        return box;
    };
    const Image& phoneBox = addBox(title.bottom());
    // Parents have no password, so this box takes no input and steps back.
    Image& spareBox = addBox(phoneBox.bottom() + BOX_GAP);
    spareBox.setAlpha(0.35);

    button_ = &add<Button>(Assets::getTendrelTexture("loginBtn"));
    button_->setPosition(CENTER - button_->width() / 2, spareBox.bottom() + 2 * BOX_GAP);
    button_->triggered.connect(*this, [this] { submitted.emit(); });
    progress_ = &add<TendrelLabel>(PROGRESS_SIZE, Palette::MUTED_TEXT, Qt::AlignCenter);
    progress_->setSize({Stage::WIDTH, 2 * PROGRESS_SIZE});
    progress_->setY(button_->bottom() + BOX_GAP);
    // The update's progress bar appears where the button stands.
    Facade::core().listen(*this, TendrelConst::UPDATE_LOADING_PRO, [this] {
        button_->setVisible(false);
        progress_->setVisible(false);
    });
    Facade::core().listen(*this, TendrelConst::LOADING_COMPLETE, [this] {
        button_->setVisible(true);
        progress_->setVisible(true);
    });

    phoneField_ = stage().overlay().add<TendrelTextField>(TextInputOptions{
        .size = 23, .maxChars = NUMBER_LENGTH, .takes = Takes::Digits, .reads = phoneNumberIn, .promptSize = 18});
    phoneField_->setPosition(phoneBox.x() + FIELD_INSET, phoneBox.y());
    phoneField_->setSize(phoneBox.width() - 2 * FIELD_INSET, phoneBox.height());
    phoneField_->setPrompt("手机号码");
    phoneField_->setText(savedNumber);
    phoneField_->entered.connect(*this, [this] {
        if (!button_->isDisabled())
            submitted.emit();
    });
}

void LoginForm::show(Progress progress) {
    button_->setDisabled(progress != Progress::Ready);
    progress_->setText(progress == Progress::LoggingIn      ? "正在登录…"
                       : progress == Progress::Reconnecting ? "连不上服务器，正在重新连接…"
                                                            : "");
}

} // namespace tendrel
