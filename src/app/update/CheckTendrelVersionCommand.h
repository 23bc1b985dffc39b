#pragma once

#include "platform/io/BackgroundJob.h"
#include "platform/messaging/Notifier.h"

#include <QStringList>

namespace tendrel {

/// A start-up step that brings the stored chart files up to the packaged ones, and then lets the start-up go on.
class CheckTendrelVersionCommand final : public Command {
public:
    void execute();

private:
    void copyAll(const QString& caption);
    void copyNext();
    void complete();

    QStringList waiting_;
    BackgroundJob job_;
};

} // namespace tendrel
