#pragma once

#include <QString>

namespace tendrel {

/// Offers a line to the trace log, which both cores share. Never pass it a password.
void trace(const QString& cmd, const QString& mark = {}, int num = 0);
/// The line of a chunk from the server that could not be written, which ends its transfer.
void traceFailedSave(qint64 position);

} // namespace tendrel
