#pragma once

#include <QString>

#include <map>

namespace tendrel {

class StandInServer;

namespace standin {

/// The settings of the students' pads, by student ID: "Y" or "N" for chat, then music, then what only the pad knows.
struct PadSettings {
    explicit PadSettings(StandInServer& server);

    std::map<QString, QString> flags;
};

} // namespace standin
} // namespace tendrel
