#pragma once

#include "platform/controls/Control.h"
#include "platform/controls/FieldHint.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextIntake.h"
#include "platform/display/Owned.h"
#include "platform/display/Shape.h"

namespace tendrel {

struct TextInputOptions {
    /// Shown while the field is empty.
    QString prompt;
    double size = 16;
    /// 0 for no limit.
    int maxChars = 0;
    Takes takes = Takes::Text;
    /// What the field reads in a text that is typed or pasted, before it leaves out what it does not take: a phone
    /// number in the way people write one. Empty to read the text as it is.
    std::function<QString(const QString&)> reads;
    /// Sequences that never stand in the field's text, such as a mark with which the server joins two texts into one.
    QStringList refusedSequences;
    /// Shows dots, and keeps the text from the input method's prediction and memory.
    bool masked = false;
    Qt::EnterKeyType returnKey = Qt::EnterKeyDefault;
    /// Without the box, for a field that stands on a picture.
    bool bare = false;
    /// 0 for the size of the text.
    double promptSize = 0;
    QColor promptColor = Palette::FAINT_TEXT;
};

/// A line to type into, with the keyboard or an input method. Whatever comes in, by a key, a paste or an input
/// method, the field keeps what it takes, leaves out the rest and says so beside itself; so it holds only what it
/// shows.
class TextInput : public Control {
public:
    explicit TextInput(TextInputOptions options = {});

    QString text() const;
    /// Shows a value from elsewhere, such as the server, as far as the field takes it.
    void setText(const QString& text);
    /// A stretch of the text that follows the edits around it, and is lost to an edit that touches it.
    using Mark = int;
    /// Marks the whole text as it stands, such as a question that is being sent.
    Mark markText();
    /// Takes the marked text out where it still stands as it was marked, untouched since, and leaves the rest, the
    /// caret and the syllables that an input method is composing as they are. Where it no longer stands so, as after
    /// the person changed it or cleared the field, nothing changes. While syllables are being composed, it waits for
    /// them.
    void removeMarked(Mark mark);
    /// Whether the field left something out of what `setText` gave it, and nobody has changed the text since: what
    /// it shows is then not that value, and must not be written back as if somebody had typed it.
    bool isCut() const { return isCut_; }
    virtual QString prompt() const { return prompt_->text(); }
    virtual void setPrompt(const QString& prompt) { prompt_->setText(prompt); }
    void setEditable(bool editable);

    bool isEditing() const { return editor_->hasActiveFocus(); }
    void startEditing() { editor_->forceActiveFocus(); }
    void stopEditing() { editor_->setFocus(false); }

    QString visibleText() const override;

    /// By typing or by `setText`.
    Signal<> changed;
    /// The return key.
    Signal<> entered;
    Signal<bool> editingChanged;

protected:
    QQuickItem& editor() const { return *editor_; }
    Label& promptLabel() const { return *prompt_; }
    void draw() override;
    void onDispose() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    bool isComposing() const;
    class Validator;
    struct Marked {
        Mark mark;
        qsizetype start;
        qsizetype end;
    };

    /// Makes what the editor is about to hold of what it would hold, with the cursor after what came in.
    void take(QString& text, int& cursor);
    /// Follows an edit that replaced `start` to `end` of the text with `length` characters.
    void moveMarks(qsizetype start, qsizetype end, qsizetype length);
    void showHint(const LeftOut& leftOut);

    TextInputOptions options_;
    Shape* skin_ = &add<Shape>();
    Label* prompt_;
    QQuickItem* editor_;
    std::vector<Marked> marks_;
    Mark lastMark_ = 0;
    /// Those that wait for the syllables being composed.
    std::vector<Mark> removals_;
    bool isRemovingMarked_ = false;
    /// The text as the field last made it.
    QString taken_;
    bool isSettingText_ = false;
    bool isCut_ = false;
    Owned<FieldHint> hint_;
    /// What the hint shows.
    LeftOut hinted_;
};

/// A text input that wraps its text over several lines. It has no line breaks of its own, which its editor could not
/// show.
class TextArea : public TextInput {
public:
    explicit TextArea(TextInputOptions options = {});

protected:
    void draw() override;
};

} // namespace tendrel
