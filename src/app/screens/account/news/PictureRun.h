#pragma once

#include "platform/runtime/Signal.h"

#include <QStringList>

#include <optional>

namespace tendrel {

/// Where a news picture is kept on the device; nothing for a server path that would lead out of the app's storage.
std::optional<QString> newsPictureFile(const QString& serverPath);

/// Downloads the news pictures that the device lacks, one after another.
class PictureRun final : public Owner {
public:
    PictureRun();

    /// While a run is going on, the new one waits for its end.
    void start(const QStringList& serverPaths);

    Signal<> ended;

private:
    bool isRunning() const { return index_ < paths_.size(); }
    bool awaits(const QString& serverPath) const { return isRunning() && paths_[index_] == serverPath; }
    void continueFrom(qsizetype index);
    void takeArrival(const QString& serverPath);
    void takeFailure(const QString& serverPath);

    QStringList paths_;
    qsizetype index_ = 0;
    bool isAsking_ = false;
    Subscription retry_;
};

} // namespace tendrel
