/*
 * Blanks the base input's prompt label when the text changes or editing starts, and refills it
 * from its own copy when editing ends, so prompt() still answers while the label is empty.
 */
#include "components/text/TendrelTextField.h"

namespace tendrel {
namespace {

TextInputOptions bareWithGreyPrompt(TextInputOptions options) {
    options.bare = true;
    options.promptColor = 0xDCDBE0;
    return options;
}

} // namespace

TendrelTextField::TendrelTextField(TextInputOptions options)
    : TextInput(bareWithGreyPrompt(std::move(options))), prompt_(promptLabel().text()) {
    editor().setProperty("color", QColor(Qt::black));
    changed.connect(*this, [this] { promptLabel().setText({}); });
    editingChanged.connect(*this, [this](bool editing) { promptLabel().setText(editing ? QString() : prompt_); });
}

void TendrelTextField::setPrompt(const QString& prompt) {
    prompt_ = prompt;
    TextInput::setPrompt(prompt);
}

} // namespace tendrel
