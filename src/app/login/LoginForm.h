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

/// The phone number at the start of a text, read as a phone's contacts read one: without what stands between its digits
/// (spaces of any width, dashes, dots, brackets), a "tel:" before it, or China's code "+86", "0086" or "86" with the 0
/// that may follow it. What follows the number, such as a label, stays, and so does a text that starts with no number,
/// for the field to leave out what it does not take.
QString phoneNumberIn(const QString& text);

} // namespace tendrel
