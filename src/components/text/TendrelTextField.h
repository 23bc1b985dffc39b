#pragma once

#include "platform/controls/TextInput.h"

namespace tendrel {

/// An input without a box, whose grey prompt stands in it while it is empty and not being typed into.
class TendrelTextField final : public TextInput {
public:
    explicit TendrelTextField(TextInputOptions options = {});

    QString prompt() const override { return prompt_; }
    void setPrompt(const QString& prompt) override;

private:
    QString prompt_;
};

} // namespace tendrel
