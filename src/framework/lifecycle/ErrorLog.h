#pragma once

#include <QString>

namespace tendrel {

/// "err.log", beside the settings.
QString errorLogPath();
/// Appends a dated record. The file only ever grows.
void appendToErrorLog(const QString& text);

} // namespace tendrel
