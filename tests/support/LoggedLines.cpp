/*
 * Collects log texts through a temporary Qt message handler. The list and the filter are shared by
 * the whole process, so `act` must not call `linesLoggedBy` itself.
 */
#include "support/LoggedLines.h"

namespace tendrel {
namespace {

QStringList lines;
std::optional<QtMsgType> wanted;

void keep(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (!wanted || type == *wanted)
        lines.append(text);
}

} // namespace

QStringList linesLoggedBy(const std::function<void()>& act, std::optional<QtMsgType> type) {
    lines.clear();
    wanted = type;
    const QtMessageHandler previous = qInstallMessageHandler(keep);
    act();
    qInstallMessageHandler(previous);
    return std::exchange(lines, {});
}

} // namespace tendrel
