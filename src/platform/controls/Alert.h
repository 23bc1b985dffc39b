#pragma once

#include "platform/controls/PopUp.h"
#include "platform/controls/Theme.h"

namespace tendrel {

struct AlertButton {
    QString label;
    /// Runs after the alert has closed.
    Callback action;
    /// The one that stands out. Without any, that is the last.
    bool preferred = false;
};

/// A modal message. Any of its buttons closes it; without buttons, a tap does. The back key closes it as its cancel
/// would: a button that does nothing but close. One whose every button acts waits for a person to choose.
class Alert final : public PopUp {
public:
    /// With a `headerColor`, the title stands in white on a bar of that colour.
    static Alert& show(const QString& message, const QString& title = {}, const std::vector<AlertButton>& buttons = {},
                       const QColor& headerColor = {}) {
        return open<Alert>(message, title, buttons, headerColor);
    }

    Alert(const QString& message, const QString& title, const std::vector<AlertButton>& buttons,
          const QColor& headerColor);

private:
    void goBack() override;
    void addButtons(Sprite& card, double top, const std::vector<AlertButton>& buttons);

    bool canBeCancelled_ = false;
};

} // namespace tendrel
