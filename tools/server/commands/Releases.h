#pragma once

#include <QByteArray>

namespace tendrel::standin {

/// What the distribution service hands out as the app's newest package.
struct Releases {
    static constexpr auto INSTALL_PATH = "/apiv1/app/install";

    /// Large enough to arrive in several pieces. No phone would install it.
    QByteArray package = QByteArray("Tendrel demo package\n").repeated(20'000);
};

} // namespace tendrel::standin
