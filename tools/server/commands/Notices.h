#pragma once

#include <QDateTime>

#include <map>
#include <vector>

namespace tendrel {

class StandInServer;

namespace standin {

struct Notice {
    QString id;
    QDateTime time;
    QString title;
    QString content;
    bool isRead = false;
};

/// The notices that the service has sent to each student's parents.
class Notices {
public:
    explicit Notices(StandInServer& server);

    /// Replaces the student's notices by unread ones with the IDs "1", "2", … and the titles "通知1", "通知2", …
    std::vector<Notice>& give(const QString& studentId, int count);

    /// Newest first.
    std::map<QString, std::vector<Notice>> byStudent;

private:
    QDateTime now_;
};

} // namespace standin
} // namespace tendrel
