/*
 * Turns mono float samples into the bytes of an MP3 or AMR file, held in memory. Each function
 * sets up its own encoder, which a unique_ptr closes even when a step throws, and expects samples
 * already made at the rate of its format.
 */
#include "Encoding.h"

#include <lame/lame.h>
#include <opencore-amrnb/interf_enc.h>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <stdexcept>

namespace tendrel {
namespace {

// Results from zero up pass through, so a call that returns a byte count can be wrapped in place.
int checked(int result) {
    if (result < 0)
        throw std::runtime_error("the encoder failed");
    return result;
}

} // namespace

QByteArray encodeMp3(const Samples& samples) {
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_num_channels(lame.get(), 1);
    lame_set_in_samplerate(lame.get(), MP3_RATE);
    lame_set_out_samplerate(lame.get(), MP3_RATE);
    // At 32000 Hz a frame of 1152 samples lasts 36 ms, and 128 kbit/s over 36 ms is 4608 bits, or
    // exactly 576 bytes. Changing either rate breaks the frame size promised in the header.
    lame_set_brate(lame.get(), 128);
    lame_set_quality(lame.get(), 7);
    // A slice must decode wherever it starts: no frame borrows bytes from the one before, and no tag comes first.
    lame_set_disable_reservoir(lame.get(), 1);
    lame_set_bWriteVbrTag(lame.get(), 0);
    checked(lame_init_params(lame.get()));

    const int count = static_cast<int>(samples.size());
    const int capacity = count * 5 / 4 + 7200; // LAME's own worst case.
    QByteArray bytes(capacity, '\0');
    auto* const out = reinterpret_cast<unsigned char*>(bytes.data());
    const int body = checked(lame_encode_buffer_ieee_float(lame.get(), samples.data(), nullptr, count, out, capacity));
    // The flush writes the last frames right behind the body, and left() cuts off the unused
    // capacity.
    return bytes.left(body + checked(lame_encode_flush(lame.get(), out + body, capacity - body)));
}

QByteArray encodeAmr(const Samples& samples) {
    const std::unique_ptr<void, decltype(&Encoder_Interface_exit)> encoder(Encoder_Interface_init(0),
                                                                           Encoder_Interface_exit);
    QByteArray bytes = "#!AMR\n";
    std::array<short, AMR_RATE / 50> speech{};
    std::array<unsigned char, 32> frame{};
    // Takes blocks of 160 samples, or 20 ms. A shorter rest is dropped: 400 samples give two
    // frames and lose 80.
    for (std::size_t at = 0; at + speech.size() <= samples.size(); at += speech.size()) {
        std::transform(&samples[at], &samples[at] + speech.size(), speech.begin(),
                       [](float sample) { return static_cast<short>(sample * std::numeric_limits<short>::max()); });
        const int size = checked(Encoder_Interface_Encode(encoder.get(), MR122, speech.data(), frame.data(), 0));
        bytes.append(reinterpret_cast<const char*>(frame.data()), size);
    }
    return bytes;
}

} // namespace tendrel
