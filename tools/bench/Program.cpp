/*
 * Starts a built program as a child process and follows it through its output. A watched program
 * has the probe preloaded, which writes a line for each frame, and those lines serve the launch
 * time, the frame counts and the wait for rest. All of them read one buffer: a line that one wait
 * has consumed is not seen by the next.
 */
#include "bench/Program.h"

#include "platform/runtime/Error.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <ctime>

namespace tendrel::bench {
namespace {

using namespace std::chrono_literals;

constexpr auto REST = 1s;
// Checked only between waits, so a silent program can exceed it: awaitLine blocks for as long as
// Qt's default of 30 seconds.
constexpr auto PATIENCE = 10s;

QProcessEnvironment withProbe(QProcessEnvironment environment, const QString& awaitedClass) {
    environment.insert("LD_PRELOAD", TENDREL_PROBE);
    environment.insert("TENDREL_PROBE_CLASS", awaitedClass);
    return environment;
}

} // namespace

// A failed start is not reported here. It surfaces in awaitLine, whose wait then returns false.
Program::Program(const QString& name, const QStringList& arguments, const QProcessEnvironment& environment) {
    setProcessEnvironment(environment);
    start(QCoreApplication::applicationDirPath() + '/' + name, arguments);
}

Program::~Program() {
    kill();
    waitForFinished();
}

QByteArray Program::awaitLine() {
    while (!canReadLine())
        if (!waitForReadyRead())
            throw Error(program() + " did not get there. " + readAllStandardError());
    return readLine().trimmed();
}

WatchedProgram::WatchedProgram(const QString& name, const QString& awaitedClass, const QProcessEnvironment& environment)
    : Program(name, {}, withProbe(environment, awaitedClass)) {}

Clock::duration WatchedProgram::awaitItem() {
    // A frame reads "5000000000 1": nanoseconds of the steady clock, then whether the item was
    // shown. That clock is common to all processes on Linux, so the start taken here can be
    // subtracted. Lines without a second word are skipped.
    for (const QDeadlineTimer patience(PATIENCE); !patience.hasExpired();)
        if (const QByteArrayList frame = awaitLine().split(' '); frame.value(1) == "1")
            return Clock::time_point(std::chrono::nanoseconds(frame.first().toLongLong())) - startedAt_;
    throw Error(program() + " never showed the awaited item");
}

int WatchedProgram::countFrames(std::chrono::milliseconds time) {
    // The wait doubles as a sleep that keeps collecting output. It also returns false for a
    // program that had already ended, hence the look at the state.
    if (waitForFinished(int(time.count())) || state() != Running)
        throw Error(program() + " has ended. " + readAllStandardError());
    return int(readAll().count('\n'));
}

void WatchedProgram::awaitRest() {
    const QDeadlineTimer patience(PATIENCE);
    // The first count includes frames drawn before the call, so it may take a second round to see
    // rest.
    while (countFrames(REST) > 0 && !patience.hasExpired()) {
    }
}

void WatchedProgram::click(QPoint pixel) {
    write(QString("%1 %2\n").arg(pixel.x()).arg(pixel.y()).toLatin1());
}

Clock::duration WatchedProgram::processorTime() const {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(pid_t(processId()), &clock) != 0 || clock_gettime(clock, &time) != 0)
        throw Error("Cannot read the processor time of " + program());
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

} // namespace tendrel::bench
