#pragma once

#include "bench/Figure.h"

#include <QPoint>
#include <QProcess>

namespace tendrel::bench {

/// One of the built programs, running for as long as this object lives.
class Program : public QProcess {
public:
    Program(const QString& name, const QStringList& arguments, const QProcessEnvironment& environment);
    ~Program() override;

    /// Throws when the program ends or stays silent.
    QByteArray awaitLine();

protected:
    const Clock::time_point startedAt_ = Clock::now();
};

/// A Qt Quick program with the probe in it.
class WatchedProgram final : public Program {
public:
    WatchedProgram(const QString& name, const QString& awaitedClass, const QProcessEnvironment& environment);

    /// The time from the launch to the end of the first frame that showed an item of the awaited class.
    Clock::duration awaitItem();
    /// Lets the time pass, and returns how many frames were drawn since the last wait.
    int countFrames(std::chrono::milliseconds time);
    /// Waits until nothing has been drawn for a while. It gives up on a program that keeps drawing.
    void awaitRest();
    void click(QPoint pixel);

    /// Of all its threads.
    Clock::duration processorTime() const;
};

} // namespace tendrel::bench
