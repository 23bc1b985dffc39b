#pragma once

#include <QString>

#include <stdexcept>
#include <string_view>

namespace tendrel {

/// The app's exception. It remembers where it was thrown.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message, const char* file = __builtin_FILE(), int line = __builtin_LINE());

    QString message() const { return QString::fromUtf8(what()); }
    const QString& place() const { return place_; }

private:
    QString place_;
};

/// An exception that reached the runtime.
struct UncaughtError {
    QString message;
    /// The place of the throw, then the notifications that were in delivery, innermost first.
    QString stackTrace;
    /// Set by a listener that has dealt with the error; otherwise the runtime prints it.
    bool defaultPrevented = false;

    QString text() const { return message + '\n' + stackTrace; }

    /// Describes the exception that is being handled.
    static UncaughtError current();
};

/// Puts `name` into the stack trace of any exception that leaves its scope.
class TraceFrame {
public:
    explicit TraceFrame(std::string_view name);
    ~TraceFrame();
    TraceFrame(const TraceFrame&) = delete;
    TraceFrame& operator=(const TraceFrame&) = delete;

private:
    std::string_view name_;
    int exceptions_;
};

} // namespace tendrel
