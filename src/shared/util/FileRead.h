#pragma once

#include <QString>

namespace tendrel::FileRead {

/// The text of a file in the local folder of the packaged files; empty if there is none.
QString getValue(const QString& path);

} // namespace tendrel::FileRead
