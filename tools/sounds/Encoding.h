#pragma once

#include "Synthesis.h"

#include <QByteArray>

namespace tendrel {

constexpr int MP3_RATE = 32000;
constexpr int AMR_RATE = 8000;

/// Frames of exactly 576 bytes and 36 ms from the first byte on, which the app can cut a word out of by arithmetic.
QByteArray encodeMp3(const Samples& samples);

/// An AMR-NB file at 12.2 kbit/s, as a pad records it.
QByteArray encodeAmr(const Samples& samples);

} // namespace tendrel
