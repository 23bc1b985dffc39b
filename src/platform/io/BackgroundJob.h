#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <stop_token>
#include <thread>

namespace tendrel {

/// Work on a thread of its own, whose result is handed over on the main thread.
/// Destroying the job stops the work, waits for it and drops its result.
class BackgroundJob {
public:
    /// `work(stop)` must touch nothing of the main thread's, and should return soon once the stop is requested.
    /// `done(result)` may start the next job. Work that was still running is stopped first.
    template <class Work, class Done>
    void start(Work work, Done done) {
        run([work = std::move(work), done = std::move(done)](const std::stop_token& stop) -> Report {
            return [done, result = work(stop)] { done(result); };
        });
    }

    /// Copies a file, replacing the target, and tells whether that succeeded, and if not, what went wrong.
    void copyFile(const QString& from, const QString& to,
                  std::function<void(bool copied, const QString& failure)> done);

private:
    using Report = std::function<void()>;

    void run(std::function<Report(const std::stop_token&)> work);

    // In this order, so that the thread has ended before what it posts to goes.
    QObject mailbox_;
    std::jthread thread_;
};

} // namespace tendrel
