#include "platform/io/BackgroundJob.h"

#include "platform/io/Files.h"
#include "platform/runtime/Runtime.h"

namespace tendrel {

void BackgroundJob::copyFile(const QString& from, const QString& to, std::function<void(bool)> done) {
    start([from, to](const std::stop_token&) { return tendrel::copyFile(from, to); }, std::move(done));
}

void BackgroundJob::run(std::function<Report(const std::stop_token&)> work) {
    thread_ = {};
    thread_ = std::jthread([this, work = std::move(work)](const std::stop_token& stop) {
        auto deliver = [stop, report = work(stop)] {
            if (!stop.stop_requested())
                runtime().guard(report);
        };
        QMetaObject::invokeMethod(&mailbox_, std::move(deliver), Qt::QueuedConnection);
    });
}

} // namespace tendrel
