/*
 * Keeps the one installed runtime and turns exceptions from guarded code into uncaughtError
 * signals. guard catches, UncaughtError::current describes, and report lets listeners see the
 * error before it is printed. The constructor installs the object and the destructor removes it,
 * so runtime() works only between the two.
 */
#include "platform/runtime/Runtime.h"

#include <QCoreApplication>
#include <QDir>
#include <QScopedValueRollback>

namespace tendrel {
namespace {

Runtime* installed = nullptr;

} // namespace

Runtime& runtime() {
    if (!installed)
        qFatal("No runtime is installed");
    return *installed;
}

Runtime::Runtime() {
    installed = this;
}

Runtime::~Runtime() {
    installed = nullptr;
}

void Runtime::guard(const Callback& code) {
    try {
        code();
    } catch (...) {
        report(UncaughtError::current());
    }
}

void Runtime::report(UncaughtError error) {
    // An error raised while another is being reported is only printed, or the two could chase each other.
    if (!reporting_) {
        const QScopedValueRollback reporting(reporting_, true);
        // The inner guard catches what a listener throws; that second error finds reporting_ set
        // and is just printed. Listeners get a reference to error, so a defaultPrevented set by
        // them counts below.
        guard([&] { uncaughtError.emit(error); });
    }
    if (!error.defaultPrevented)
        qWarning("Uncaught error: %s", qUtf8Printable(error.text()));
}

void Runtime::setInBackground(bool inBackground) {
    if (std::exchange(inBackground_, inBackground) != inBackground)
        guard([&] { (inBackground ? deactivated : activated).emit(); });
}

QSize Runtime::requestedScreenSize() {
    const QStringList sides = qEnvironmentVariable("TENDREL_SCREEN").split('x');
    // "1280x720" gives 1280 by 720. toInt yields 0 for text that is no number, so "1280xwide" ends
    // as an invalid size.
    const QSize size = sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize();
    return size.isEmpty() ? QSize() : size;
}

QString Runtime::applicationId() {
    return "com.tarvo.tendrel";
}

QString Runtime::version() {
    return TENDREL_VERSION;
}

QString Runtime::packageDirectory() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/tendrel");
}

} // namespace tendrel
