#include "platform/controls/TextInput.h"

#include "platform/controls/Qml.h"
#include "platform/io/Encoding.h"

#include <QRegularExpression>
#include <QValidator>

namespace tendrel {
namespace {

constexpr auto EDITOR = R"(
    import QtQuick
    TextInput {
        property bool masked
        property bool wraps
        property int returnKey
        echoMode: masked ? TextInput.Password : TextInput.Normal
        wrapMode: wraps ? TextInput.Wrap : TextInput.NoWrap
        verticalAlignment: wraps ? TextInput.AlignTop : TextInput.AlignVCenter
        EnterKey.type: returnKey
        passwordCharacter: "•"
        passwordMaskDelay: 0
        selectByMouse: true
        clip: true
    })";

constexpr double PADDING = 10;

/// Refuses a character outside the field's own class, and any that the wire's encoding could not carry, which would
/// reach the server as "?" while the field still showed it.
class TypedTextValidator final : public QValidator {
public:
    TypedTextValidator(const QString& restrict, QObject* parent) : QValidator(parent) {
        if (!restrict.isEmpty())
            allowed_ = QRegularExpression(QRegularExpression::anchoredPattern('[' + restrict + "]*"));
    }

    State validate(QString& input, int&) const override {
        const bool isAllowed = !allowed_ || allowed_->match(input).hasMatch();
        return isAllowed && canEncodeText(input) ? Acceptable : Invalid;
    }

private:
    std::optional<QRegularExpression> allowed_;
};

Qt::InputMethodHints hintsFor(const TextInputOptions& options) {
    Qt::InputMethodHints hints;
    if (options.masked)
        hints |= Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
    if (!options.restrict.isEmpty())
        hints |= options.restrict == "0-9" ? Qt::ImhDigitsOnly : Qt::ImhPreferLatin;
    return hints;
}

} // namespace

TextInput::TextInput(TextInputOptions options)
    : options_(std::move(options)),
      prompt_(&add<Label>(options_.prompt, TextFormat{.size = options_.promptSize ? options_.promptSize : options_.size,
                                                      .color = options_.promptColor,
                                                      .align = Qt::AlignVCenter})),
      editor_(&addStockItem(*this, EDITOR)) {
    setImplicitSize(200, Theme::CONTROL_SIZE);
    editor_->setProperty("font", TextFormat{.size = options_.size}.deviceFont());
    editor_->setProperty("color", Palette::TEXT);
    editor_->setProperty("selectionColor", Palette::ACCENT);
    editor_->setProperty("masked", options_.masked);
    editor_->setProperty("returnKey", int(options_.returnKey));
    editor_->setProperty("inputMethodHints", hintsFor(options_).toInt());
    if (options_.maxChars > 0)
        editor_->setProperty("maximumLength", options_.maxChars);
    editor_->setProperty("validator",
                         QVariant::fromValue<QValidator*>(new TypedTextValidator(options_.restrict, editor_)));

    onStockSignal(*editor_, "textChanged()", *this, [this] { changed.emit(); });
    onStockSignal(*editor_, "accepted()", *this, [this] { entered.emit(); });
    // What is displayed includes the syllables that an input method is still composing.
    onStockSignal(*editor_, "displayTextChanged()", *this, [this] {
        prompt_->setVisible(visibleText().isEmpty());
        if (!isComposing())
            for (const QString& part : std::exchange(removals_, {}))
                remove(part);
    });
    onStockSignal(*editor_, "activeFocusChanged(bool)", *this, [this] {
        invalidate();
        editingChanged.emit(isEditing());
    });

    catchTouches();
    touched.connect(*this, [this](const Touch& touch) {
        if (touch.phase == TouchPhase::Ended)
            startEditing();
    });
}

QString TextInput::text() const {
    return editor_->property("text").toString();
}

void TextInput::setText(const QString& text) {
    editor_->setProperty("text", text);
}

void TextInput::remove(const QString& part) {
    // Text taken out beside syllables that are still being composed leaves the editor drawing them out of place.
    if (isComposing())
        return removals_.push_back(part);
    if (const qsizetype start = text().indexOf(part); start >= 0 && !part.isEmpty())
        QMetaObject::invokeMethod(editor_, "remove", Q_ARG(int, int(start)), Q_ARG(int, int(start + part.size())));
}

bool TextInput::isComposing() const {
    return !editor_->property("preeditText").toString().isEmpty();
}

void TextInput::setEditable(bool editable) {
    editor_->setProperty("readOnly", !editable);
    editor_->setProperty("color", editable ? Palette::TEXT : Palette::MUTED_TEXT);
    invalidate();
}

QString TextInput::visibleText() const {
    return editor_->property("displayText").toString();
}

void TextInput::draw() {
    const double padding = options_.bare ? 0 : PADDING;
    for (QQuickItem* item : {editor_, static_cast<QQuickItem*>(prompt_)}) {
        item->setX(padding);
        item->setSize({width() - 2 * padding, height()});
    }
    if (options_.bare)
        return;
    const bool readOnly = editor_->property("readOnly").toBool();
    skin_->clear().drawRoundRect(QRectF({}, size()) - (QMarginsF() + 0.5), Theme::RADIUS,
                                 readOnly ? Palette::BACKDROP : Palette::SURFACE,
                                 {isEditing() && !readOnly ? Palette::ACCENT : Palette::LINE, 1});
}

TextArea::TextArea(TextInputOptions options) : TextInput(std::move(options)) {
    setImplicitHeight(2 * Theme::CONTROL_SIZE);
    editor().setProperty("wraps", true);
    editor().setProperty("topPadding", PADDING);
}

void TextArea::draw() {
    TextInput::draw();
    promptLabel().setHeight(promptLabel().textSize().height() + 2 * PADDING);
}

} // namespace tendrel
