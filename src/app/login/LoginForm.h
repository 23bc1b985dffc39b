#pragma once

#include "components/text/TendrelLabel.h"
#include "components/text/TendrelTextField.h"
#include "platform/controls/Button.h"
#include "platform/display/Owned.h"

namespace tendrel {

/// The login page's title, phone field and button.
class LoginForm final : public Sprite {
public:
    static constexpr int NUMBER_LENGTH = 11;
    /// Until a login has its answer or the connection gives up, the form says so, and cannot be submitted.
    enum class Progress { Ready, LoggingIn, Reconnecting };

    explicit LoginForm(const QString& savedNumber);

    QString number() const { return phoneField_->text(); }
    void show(Progress progress);

    Signal<> submitted;

private:
    void onDispose() override { phoneField_.reset(); }

    Owned<TendrelTextField> phoneField_;
    Button* button_ = nullptr;
    TendrelLabel* progress_ = nullptr;
};

/// The phone number in a text as people copy one, with the spaces, dashes and brackets between its digits and a leading
/// "+86" or "0086" left out. A text that is no such number stays as it is, for the field to leave out what it does not
/// take.
QString phoneNumberIn(const QString& text);

} // namespace tendrel
