/*
 * Runs one piece of work at a time on its own thread, then queues the resulting report to the
 * mailbox, in whose thread it runs unless a stop was requested.
 */
#include "platform/io/BackgroundJob.h"

#include "platform/io/Files.h"
#include "platform/runtime/Runtime.h"

namespace tendrel {

void BackgroundJob::copyFile(const QString& from, const QString& to, std::function<void(bool, const QString&)> done) {
    const auto copy = [from, to](const std::stop_token&) {
        QString failure;
        // Qualified, because the member of the same name hides the free function here.
        const bool copied = tendrel::copyFile(from, to, &failure);
        return std::pair(copied, failure);
    };
    start(copy,
          [done = std::move(done)](const std::pair<bool, QString>& result) { done(result.first, result.second); });
}

void BackgroundJob::run(std::function<Report(const std::stop_token&)> work) {
    // Stops and joins the old thread first. The assignment below alone would start the new work
    // while the old still ran.
    thread_ = {};
    thread_ = std::jthread([this, work = std::move(work)](const std::stop_token& stop) {
        // The work runs here, on the worker. The stop is checked again on delivery, which drops a
        // report already queued when its job was replaced.
        auto deliver = [stop, report = work(stop)] {
            if (!stop.stop_requested())
                runtime().guard(report);
        };
        QMetaObject::invokeMethod(&mailbox_, std::move(deliver), Qt::QueuedConnection);
    });
}

} // namespace tendrel
