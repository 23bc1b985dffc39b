/*
 * Turns MP3 or AMR data held in memory into one run of 16-bit samples. Both decoders go frame by
 * frame and append to a single `Pcm`. When they have to stop early they return what came before,
 * with `isCutShort` set, and data that yields no samples gives nothing.
 */
#include "platform/device/Pcm.h"

#include <mpg123.h>
#include <opencore-amrnb/interf_dec.h>

#include <array>
#include <memory>

namespace tendrel {
namespace {

constexpr QByteArrayView AMR_MAGIC = "#!AMR\n";
constexpr int AMR_SAMPLE_RATE = 8000;
constexpr int AMR_FRAME_SAMPLES = 160;
/// The bytes of a frame, its header included, by the frame type that the header names.
constexpr std::array AMR_FRAME_SIZES{13, 14, 16, 18, 20, 21, 27, 32, 6, 7, 6, 6, 1, 1, 1, 1};
/// One byte of a file can stand for 320 of silence, so a small download could otherwise fill the memory.
constexpr Duration LONGEST_RECORDING = 1h;

std::optional<Pcm> unlessEmpty(Pcm pcm) {
    return pcm.samples.isEmpty() ? std::nullopt : std::optional(std::move(pcm));
}

const unsigned char* unsignedData(QByteArrayView bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

} // namespace

std::optional<Pcm> decodeMp3(QByteArrayView bytes) {
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> owned(mpg123_new(nullptr, nullptr), mpg123_delete);
    mpg123_handle* const decoder = owned.get();
    // Reading ahead would hold back a lone frame until a second one confirmed it.
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_NO_READAHEAD | MPG123_NO_RESYNC, 0);
    mpg123_format_none(decoder);
    // Rate 0 stands for every rate, so the file's own rate is kept and only the sample type is
    // fixed.
    mpg123_format2(decoder, 0, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open_feed(decoder) != MPG123_OK || mpg123_feed(decoder, unsignedData(bytes), bytes.size()) != MPG123_OK)
        return std::nullopt;

    Pcm pcm;
    for (;;) {
        unsigned char* audio = nullptr;
        size_t size = 0;
        // The format is announced before the first samples. Another announcement after samples
        // ends the decoding, since a `Pcm` has room for one rate and channel count.
        const int result = mpg123_decode_frame(decoder, nullptr, &audio, &size);
        if (result == MPG123_OK) {
            pcm.samples.append(QByteArrayView(audio, qsizetype(size)));
        } else if (result == MPG123_NEW_FORMAT && pcm.samples.isEmpty()) {
            long sampleRate = 0;
            mpg123_getformat(decoder, &sampleRate, &pcm.channels, nullptr);
            pcm.sampleRate = int(sampleRate);
        } else {
            // All the data was fed at once, so a wish for more is the ordinary end.
            pcm.isCutShort = result != MPG123_NEED_MORE && result != MPG123_DONE;
            return unlessEmpty(std::move(pcm));
        }
    }
}

std::optional<Pcm> decodeAmr(QByteArrayView bytes) {
    if (!bytes.startsWith(AMR_MAGIC))
        return std::nullopt;
    const std::unique_ptr<void, decltype(&Decoder_Interface_exit)> decoder(Decoder_Interface_init(),
                                                                           Decoder_Interface_exit);
    Pcm pcm{.sampleRate = AMR_SAMPLE_RATE};
    for (QByteArrayView rest = bytes.sliced(AMR_MAGIC.size()); !rest.isEmpty();) {
        // A header of 0x3C gives type 7, hence 32 bytes. No size is 0, so the loop always moves
        // on.
        const int size = AMR_FRAME_SIZES[(*unsignedData(rest) >> 3) & 0xF];
        // Checked before decoding, because the decoder is not told how many bytes are left. Each
        // frame adds 20 ms, so the limit is reached after 180,000 frames.
        pcm.isCutShort = size > rest.size() || pcm.length() >= LONGEST_RECORDING;
        if (pcm.isCutShort)
            break;
        std::array<qint16, AMR_FRAME_SAMPLES> frame{};
        Decoder_Interface_Decode(decoder.get(), unsignedData(rest), frame.data(), 0);
        pcm.samples.append(reinterpret_cast<const char*>(frame.data()), sizeof frame);
        rest = rest.sliced(size);
    }
    return unlessEmpty(std::move(pcm));
}

} // namespace tendrel
