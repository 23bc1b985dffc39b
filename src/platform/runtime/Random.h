#pragma once

#include <QRandomGenerator>

namespace tendrel {

/// The app's one source of chance, for looks and sounds only. A test may seed it.
inline QRandomGenerator& chance() {
    static QRandomGenerator generator = QRandomGenerator::securelySeeded();
    return generator;
}

} // namespace tendrel
