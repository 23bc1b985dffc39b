/*
 * Wraps a QML text editor and filters what comes into it before the editor keeps it. The editor
 * asks the validator about a new text; take compares that with taken_, the last text the field
 * made, passes only the incoming part through the intake, and rewrites text and cursor in place.
 * Marks are positions in that same text, so code that changes it must keep marks_ and taken_ in
 * step. Two flags tell take who is writing: setText, or removeMarked, which does its own
 * bookkeeping. Removals asked for during composition wait in removals_.
 */
#include "platform/controls/TextInput.h"

#include "platform/controls/Qml.h"
#include "platform/display/Stage.h"

#include <QScopedValueRollback>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace tendrel {
namespace {

// The three declared properties are set from C++ by name, and the bindings turn them into the
// editor's own. A name changed on one side only would make setProperty add an unrelated dynamic
// property, and the binding would not react.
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

/// Where the text that came in stands in the editor's new text.
struct Edit {
    qsizetype start = 0;
    qsizetype end = 0;
};

/// The editor replaces the selection, or nothing, with what came in, and leaves the cursor after it.
Edit editBetween(const QString& before, const QString& after, qsizetype cursor) {
    // Typing X over the c of "abcd" gives "abXd" with the cursor at 3: the tail "d" agrees, the
    // first difference is at 2, so the edit is 2 to 3.
    const qsizetype tail = after.size() - cursor;
    // The range checks come first, because sliced and last need a valid length. Where the tails
    // differ, the whole text counts as having come in.
    if (cursor < 0 || tail < 0 || tail > before.size() ||
        QStringView(after).sliced(cursor) != QStringView(before).last(tail))
        return {0, after.size()};
    // Keeps the common head clear of the tail: "aa" grown to "aaa" with the cursor at 2 gives 1 to
    // 2, not an empty edit.
    const qsizetype head = std::min(before.size() - tail, cursor);
    const auto differs = std::ranges::mismatch(QStringView(before).first(head), QStringView(after).first(head));
    return {differs.in1 - QStringView(before).begin(), cursor};
}

Qt::InputMethodHints hintsFor(const TextInputOptions& options) {
    Qt::InputMethodHints hints;
    if (options.masked)
        hints |= Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
    if (options.takes == Takes::Digits)
        hints |= Qt::ImhDigitsOnly;
    else if (options.takes == Takes::LettersAndDigits)
        hints |= Qt::ImhPreferLatin;
    return hints;
}

} // namespace

/// Hands every change of the editor's text to the field, before the editor takes it.
class TextInput::Validator final : public QValidator {
public:
    Validator(TextInput& input, QObject* parent) : QValidator(parent), input_(input) {}

    // Acceptable in every case, since take has by then changed the text itself, through the
    // reference, into what the field keeps.
    State validate(QString& text, int& cursor) const override {
        input_.take(text, cursor);
        return Acceptable;
    }

private:
    TextInput& input_;
};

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
    // The editor's own limits would cut a paste before the field read it, and it would tell less than it left out.
    editor_->setProperty("validator", QVariant::fromValue<QValidator*>(new Validator(*this, editor_)));
    editor_->setProperty("maximumLength", std::numeric_limits<int>::max());

    onStockSignal(*editor_, "textChanged()", *this, [this] { changed.emit(); });
    onStockSignal(*editor_, "accepted()", *this, [this] { entered.emit(); });
    // What is displayed includes the syllables that an input method is still composing.
    onStockSignal(*editor_, "displayTextChanged()", *this, [this] {
        prompt_->setVisible(visibleText().isEmpty());
        // The list is emptied before the loop, because a removal changes the displayed text and
        // can bring control back here.
        if (!isComposing())
            for (const Mark mark : std::exchange(removals_, {}))
                removeMarked(mark);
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
    // Cleared here as well, since take returns early, without touching it, when the new value
    // equals the present text.
    isCut_ = false;
    const QScopedValueRollback setting(isSettingText_, true);
    editor_->setProperty("text", text);
}

TextInput::Mark TextInput::markText() {
    const qsizetype end = text().size();
    // A question sent again as it stood, after its first sending failed, is the same stretch.
    if (const auto same =
            std::ranges::find_if(marks_, [&](const Marked& each) { return each.start == 0 && each.end == end; });
        same != marks_.end())
        return same->mark;
    marks_.push_back({++lastMark_, 0, end});
    return lastMark_;
}

void TextInput::removeMarked(Mark mark) {
    // Text taken out beside syllables that are still being composed leaves the editor drawing them out of place.
    if (isComposing())
        return removals_.push_back(mark);
    const auto marked = std::ranges::find(marks_, mark, &Marked::mark);
    if (marked == marks_.end())
        return;
    const qsizetype start = marked->start;
    const qsizetype end = marked->end;
    // What the field takes out itself leaves the other stretches as they were, less what was in both.
    const auto squeezed = [&](qsizetype place) {
        // With 2 to 5 removed, a stretch from 4 to 9 becomes 2 to 6. The removed stretch itself
        // shrinks to nothing and is erased below.
        return place <= start ? place : std::max(start, place - (end - start));
    };
    for (Marked& each : marks_) {
        each.start = squeezed(each.start);
        each.end = squeezed(each.end);
    }
    std::erase_if(marks_, [](const Marked& each) { return each.start >= each.end; });
    // Makes take let the removal pass without reading it as an edit. So taken_ is brought up to
    // date by hand afterwards, or the next edit would be compared with the old text.
    const QScopedValueRollback removing(isRemovingMarked_, true);
    QMetaObject::invokeMethod(editor_, "remove", Q_ARG(int, int(start)), Q_ARG(int, int(end)));
    taken_ = text();
}

void TextInput::moveMarks(qsizetype start, qsizetype end, qsizetype length) {
    // An edit before a stretch shifts it: replacing the first 2 characters by 5 turns 4 to 8 into
    // 7 to 11. One that begins at or after its end leaves it alone, and one that reaches into it
    // drops it.
    std::erase_if(marks_, [&](Marked& each) {
        if (end <= each.start) {
            each.start += length - (end - start);
            each.end += length - (end - start);
            return false;
        }
        return start < each.end;
    });
}

bool TextInput::isComposing() const {
    return !editor_->property("preeditText").toString().isEmpty();
}

void TextInput::take(QString& text, int& cursor) {
    if (text == taken_ || isRemovingMarked_)
        return;
    const Edit edit = isSettingText_ ? Edit{0, text.size()} : editBetween(taken_, text, cursor);
    QString came = text.sliced(edit.start, edit.end - edit.start);
    if (options_.reads && !isSettingText_)
        came = options_.reads(came);
    // An example with digits and a limit of 6: in "12345" the "34" is replaced by a pasted "6789",
    // which gives "1267895" with the cursor at 6. The edit is 2 to 6, so 3 characters are kept and
    // 3 more find room: the text becomes "126785" and the cursor 5. In the old text the edit
    // replaced 2 to replacedEnd, which is 4.
    const qsizetype kept = text.size() - (edit.end - edit.start);
    const qsizetype replacedEnd = taken_.size() - (text.size() - edit.end);
    Intake intake = takeIn(came, options_.takes, options_.maxChars > 0 ? options_.maxChars - int(kept) : -1);
    text.replace(edit.start, edit.end - edit.start, intake.text);
    qsizetype length = intake.text.size();
    qsizetype following = 0;
    intake.leftOut += leaveOutSequences(text, edit.start, length, following, options_.refusedSequences);
    cursor = int(edit.start + length);
    // A set value replaces everything, so no mark outlives it. Otherwise, characters cut behind
    // the insertion belonged to the old text and count as replaced.
    if (isSettingText_)
        marks_.clear();
    else
        moveMarks(edit.start, replacedEnd + following, length);
    taken_ = text;
    isCut_ = isSettingText_ && !intake.leftOut.isEmpty();
    if (!intake.leftOut.isEmpty())
        showHint(intake.leftOut);
}

void TextInput::showHint(const LeftOut& leftOut) {
    // A field that nobody sees has nobody to tell.
    if (!isOnStage() || !isVisible())
        return;
    // Keys that come while the word is shown add to it.
    if (!hint_)
        hinted_ = {};
    // The new word names the total, so "-" and then "!" are reported together.
    hinted_ += leftOut;
    hint_ = stage().overlay().add<FieldHint>(leftOutWord(hinted_, options_.takes, options_.maxChars, options_.masked));
    hint_->placeBy(*this);
}

void TextInput::onDispose() {
    hint_.reset();
}

void TextInput::itemChange(ItemChange change, const ItemChangeData& data) {
    Control::itemChange(change, data);
    // The word stands on the overlay, so it would stay over whatever took the hidden field's place.
    if ((change == ItemVisibleHasChanged && !data.boolValue) || (change == ItemSceneChange && !data.window))
        hint_.reset();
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
    // Half a unit in from the edge, so that the border, one unit wide, lies wholly inside the
    // item.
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
    // Must follow the base call, which gives the prompt the field's full height. With equal space
    // above and below, the centred prompt starts at PADDING, level with the editor's first line.
    promptLabel().setHeight(promptLabel().textSize().height() + 2 * PADDING);
}

} // namespace tendrel
