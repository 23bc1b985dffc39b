#pragma once

#include <QString>

namespace tendrel {

/// A server, with what is known about the connections made to it.
struct IPSpeedVO {
    static constexpr int SOCKET_NORMAL = 1;
    static constexpr int SOCKET_ERROR = 2;
    static constexpr int SOCKET_CLOSE = 4;
    static constexpr int DATA_NORMAL = 8;
    static constexpr int DATA_TIMEOUT = 16;
    static constexpr int DATA_HEAD_ERROR = 32;
    static constexpr int DATA_ERROR = 64;

    QString name;
    QString host;
    int port = 0;
    int timeout = 0;
    int networkId = 1;
    int conCount = 0;
    int failCount = 0;
    double speed = 0;
    int stat = -1; ///< The bits above; -1 until it is known.
    double checkTime = 0;
    double packTime = 0;
    bool hadConnected = false;
    int readNum = 0;
    int checkState = -1;
};

} // namespace tendrel
