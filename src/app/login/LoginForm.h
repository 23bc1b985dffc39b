#pragma once

#include "components/text/TendrelTextField.h"
#include "platform/controls/Button.h"
#include "platform/display/Owned.h"

namespace tendrel {

/// The login page's title, phone field and button.
class LoginForm final : public Sprite {
public:
    static constexpr int NUMBER_LENGTH = 11;

    explicit LoginForm(const QString& savedNumber);

    QString number() const { return phoneField_->text(); }
    /// While a login is on its way, the form cannot be submitted.
    void setBusy(bool busy) { button_->setDisabled(busy); }

    Signal<> submitted;

private:
    void onDispose() override { phoneField_.reset(); }

    Owned<TendrelTextField> phoneField_;
    Button* button_ = nullptr;
};

/// The phone number at the start of a text, read as a phone's contacts read one: without what stands between its digits
/// (spaces of any width, dashes, dots, brackets), a "tel:" before it, or China's code "+86", "0086" or "86" with the 0
/// that may follow it. What follows the number, such as a label, stays, and so does a text that starts with no number,
/// for the field to leave out what it does not take.
QString phoneNumberIn(const QString& text);

} // namespace tendrel
