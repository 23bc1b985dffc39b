#pragma once

#include "platform/controls/Control.h"
#include "platform/controls/Label.h"
#include "platform/display/Shape.h"

namespace tendrel {

struct TextInputOptions {
    /// Shown while the field is empty.
    QString prompt;
    double size = 16;
    /// 0 for no limit.
    int maxChars = 0;
    /// The characters that can be typed, as in a character class: "A-Za-z0-9". Empty for all that the wire's encoding
    /// carries, which no field goes beyond.
    QString restrict;
    /// Shows dots, and keeps the text from the input method's prediction and memory.
    bool masked = false;
    Qt::EnterKeyType returnKey = Qt::EnterKeyDefault;
    /// Without the box, for a field that stands on a picture.
    bool bare = false;
    /// 0 for the size of the text.
    double promptSize = 0;
    QColor promptColor = Palette::FAINT_TEXT;
};

/// A line to type into, with the keyboard or an input method.
class TextInput : public Control {
public:
    explicit TextInput(TextInputOptions options = {});

    QString text() const;
    void setText(const QString& text);
    /// Takes the first place where `part` stands whole out of the text, and leaves the rest, the caret and the
    /// syllables that an input method is composing as they are. Where `part` no longer stands whole, as after the
    /// person changed it or cleared the field, nothing changes. While syllables are being composed, it waits for them.
    void remove(const QString& part);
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

private:
    bool isComposing() const;

    TextInputOptions options_;
    Shape* skin_ = &add<Shape>();
    Label* prompt_;
    QQuickItem* editor_;
    QStringList removals_;
};

/// A text input that wraps its text over several lines.
class TextArea : public TextInput {
public:
    explicit TextArea(TextInputOptions options = {});

protected:
    void draw() override;
};

} // namespace tendrel
