#pragma once

#include "platform/runtime/Scheduler.h"

#include <QByteArray>

#include <optional>

namespace tendrel {

/// Decoded audio: 16-bit samples in the device's byte order, the channels interleaved. Copies share the samples.
struct Pcm {
    int sampleRate = 0;
    int channels = 1;
    QByteArray samples;
    /// The source broke off, and this is what came before.
    bool isCutShort = false;

    Duration length() const { return Duration(samples.size() / frameSize() * 1000 / sampleRate); }
    /// The place in `samples` that sounds at `time`.
    qsizetype offsetAt(Duration time) const {
        return std::clamp<qsizetype>(time.count() * sampleRate / 1000 * frameSize(), 0, samples.size());
    }
    qsizetype frameSize() const { return channels * qsizetype(sizeof(qint16)); }
};

/// Nothing when the bytes hold no audio. Any run of whole frames will do: it need not be a whole file.
std::optional<Pcm> decodeMp3(QByteArrayView bytes);
/// Nothing unless the bytes are a narrow-band AMR file with at least one whole frame.
std::optional<Pcm> decodeAmr(QByteArrayView bytes);

} // namespace tendrel
