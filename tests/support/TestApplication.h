#pragma once

#include <QGuiApplication>

namespace tendrel {

/// The application of tests and tools: no display unless one is asked for, a fixed time zone, no timers of the wall.
class TestApplication final : public QGuiApplication {
public:
    TestApplication(int& argc, char** argv);
};

} // namespace tendrel
