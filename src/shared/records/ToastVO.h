#pragma once

#include <QString>

#include <chrono>

namespace tendrel {

/// A short message shown over the screen.
struct ToastVO {
    QString msg;
    std::chrono::milliseconds time = std::chrono::seconds(1); ///< Of the fade in, and again of the fade out.
    QString position = "m";
};

} // namespace tendrel
