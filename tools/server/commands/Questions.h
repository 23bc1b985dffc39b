#pragma once

#include <QString>

#include <map>
#include <vector>

namespace tendrel {

class StandInServer;

namespace standin {

struct Question {
    /// When it was asked, as the app shows it.
    QString heading;
    /// The question and, once there is one, "@&#" and the answer.
    QString text;
};

/// What each student's parents have asked the service.
struct Questions {
    explicit Questions(StandInServer& server);

    /// Newest first.
    std::map<QString, std::vector<Question>> byStudent;
};

} // namespace standin
} // namespace tendrel
