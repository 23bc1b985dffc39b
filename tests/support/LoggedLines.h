#pragma once

#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace tendrel {

/// The lines that are logged while `act` runs, of one type or of all. They are not printed.
QStringList linesLoggedBy(const std::function<void()>& act, std::optional<QtMsgType> type = std::nullopt);

} // namespace tendrel
