#include "app/login/LoginForm.h"

#include "components/text/CpuToGpuTextImage.h"
#include "framework/assets/Assets.h"
#include "platform/controls/FieldHint.h"
#include "platform/display/Stage.h"
#include "platform/messaging/Facade.h"
#include "shared/names/TendrelConst.h"

namespace tendrel {
namespace {

constexpr double CENTER = Stage::WIDTH / 2;
/// Puts the spare box where toasts appear, so that none covers the number.
constexpr double TITLE_TOP = 70;
constexpr double BOX_GAP = 10;
constexpr double FIELD_INSET = 14;
constexpr int NUMBER_LENGTH = LoginForm::NUMBER_LENGTH;

/// What may stand between the digits of a number as people write it: spaces of every width, dashes, the minus sign,
/// dots, brackets, slashes, and the invisible marks of direction that contact cards and chat apps put around it.
bool isBetweenDigits(QChar character) {
    switch (character.category()) {
    case QChar::Separator_Space:
    case QChar::Punctuation_Dash:
    case QChar::Other_Format:
        return true;
    default:
        return character.isSpace() || QStringView(u"()（）[]［］.·・/／−").contains(character);
    }
}

bool isOpeningBracket(QChar character) {
    return QStringView(u"(（[［").contains(character);
}

/// A Chinese mobile number: a 1 and ten more digits.
bool isMobileNumber(QStringView digits) {
    return digits.size() == NUMBER_LENGTH && digits.front() == u'1';
}

/// The number without the country's code, and without the 0 that some write after it, as in "+86 (0) 138".
QString withoutCountryCode(const QString& digits, bool hasPlus) {
    for (const QStringView code : {u"0086", u"86"}) {
        if (!digits.startsWith(code) || (hasPlus && code != u"86"))
            continue;
        QStringView national = QStringView(digits).sliced(code.size());
        if (national.size() == NUMBER_LENGTH + 1 && national.front() == u'0')
            national = national.sliced(1);
        // A bare 86 may begin the number itself, which no mobile number does.
        if (hasPlus || code == u"0086" || isMobileNumber(national))
            return national.toString();
    }
    return digits;
}
constexpr double PROGRESS_SIZE = 14;

} // namespace

QString phoneNumberIn(const QString& text) {
    QString narrowed = text;
    for (QChar& character : narrowed)
        if (character >= u'０' && character <= u'９')
            character = QChar(character.unicode() - u'０' + u'0');
        else if (character == u'＋')
            character = u'+';

    qsizetype at = 0;
    const auto skipSeparators = [&] {
        while (at < narrowed.size() && isBetweenDigits(narrowed[at]))
            ++at;
    };
    skipSeparators();
    if (QStringView(narrowed).sliced(at).startsWith(u"tel:", Qt::CaseInsensitive)) {
        at += 4;
        skipSeparators();
    }
    QString digits;
    bool hasPlus = false;
    qsizetype afterLastDigit = -1;
    for (; at < narrowed.size(); ++at) {
        const QChar character = narrowed[at];
        if (character >= u'0' && character <= u'9') {
            digits += character;
            afterLastDigit = at + 1;
        } else if (character == u'+' && digits.isEmpty() && !hasPlus) {
            hasPlus = true;
        } else if (!isBetweenDigits(character)) {
            break;
        }
    }
    if (digits.isEmpty())
        return text;
    // What follows the number, such as "(mobile)", stays for the field to leave out and say so.
    qsizetype label = afterLastDigit;
    while (label < at && !isOpeningBracket(narrowed[label]))
        ++label;
    return withoutCountryCode(digits, hasPlus) + (at < narrowed.size() ? narrowed.sliced(label) : QString());
}

LoginForm::LoginForm(const QString& savedNumber) {
    auto& title = add<CpuToGpuTextImage>(640, 140, "Tendrel", "", 56, Palette::ACCENT, true);
    title.setY(TITLE_TOP);
    markAsHeading(title);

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
