/*
 * Builds a textual stack trace while an exception unwinds and turns that exception into an
 * UncaughtError. TraceFrame destructors append to the shared unwoundFrames list, inner scopes
 * first, and UncaughtError::current takes the list over.
 */
#include "platform/runtime/Error.h"

#include <QFileInfo>
#include <QStringList>

#include <utility>

namespace tendrel {
namespace {

QStringList unwoundFrames;

} // namespace

Error::Error(const QString& message, const char* file, int line)
    : std::runtime_error(message.toStdString()), place_(QFileInfo(file).fileName() + ':' + QString::number(line)) {}

UncaughtError UncaughtError::current() {
    QString message = "unknown error";
    QStringList frames = std::exchange(unwoundFrames, {});
    try {
        // The bare rethrow needs an exception in handling; outside a catch block it would end the
        // program.
        throw;
    } catch (const Error& error) {
        message = error.message();
        frames.prepend("\tat " + error.place());
    } catch (const std::exception& error) {
        message = QString::fromUtf8(error.what());
    } catch (...) {
    }
    return {.message = message, .stackTrace = frames.join('\n')};
}

TraceFrame::TraceFrame(std::string_view name) : name_(name), exceptions_(std::uncaught_exceptions()) {
    // Frames left here belong to an exception that was caught on its way.
    if (exceptions_ == 0)
        unwoundFrames.clear();
}

TraceFrame::~TraceFrame() {
    // Compared with the count at construction, not with zero, so that a frame opened during
    // another unwinding adds nothing on a normal exit.
    if (std::uncaught_exceptions() > exceptions_)
        unwoundFrames.append("\tin " + QString::fromUtf8(name_));
}

} // namespace tendrel
