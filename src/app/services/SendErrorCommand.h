#pragma once

#include "framework/login/ErrorReport.h"

namespace tendrel {

/// Reports an error to the server, in the name of the chosen child.
struct SendErrorCommand final : ErrorReportCommand {
    void execute(const QString& error);
};

} // namespace tendrel
