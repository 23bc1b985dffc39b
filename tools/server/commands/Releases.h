#pragma once

#include <QByteArray>

namespace tendrel::standin {

/// What the distribution service hands out as the app's newest package.
struct Releases {
    static constexpr auto INSTALL_PATH = "/apiv1/app/install";

    /// Large enough to arrive in several pieces. No phone would install it.
    QByteArray package = QByteArray("Tendrel demo package\n").repeated(20'000);
    /// Its size is stated, 1 KiB of it goes out at once, and then `trickleSize` bytes at each `HttpServer::trickle`.
    bool trickles = false;
    qsizetype trickleSize = 1;
};

} // namespace tendrel::standin
