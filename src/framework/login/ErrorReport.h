#pragma once

#include "platform/messaging/Notifier.h"

namespace tendrel {

/// Whom an error report is about.
struct Reporter {
    QString userId;
    QString userName;
};

/// What both kinds of error report share. A report that is refused or fails is dropped; it never causes another.
class ErrorReportCommand : public Command {
protected:
    /// `signedIn` counts only while there is an account. Without one the connection is made ready for the shared one.
    QString reportText(const Reporter& signedIn, const QString& error) const;

private:
    void useSharedAccount() const;
};

/// The background core's error report, sent as the account that is logged in.
struct SharedSendErrorCommand final : ErrorReportCommand {
    void execute(const QString& error);
};

} // namespace tendrel
