#pragma once

#include <QStringList>

/// Which news items were read on this device. The server is never told.
namespace tendrel::ReadNews {

QStringList ids();
/// Stores those that are not there yet.
void add(const QStringList& readIds);

} // namespace tendrel::ReadNews
