/*
 * Renders a recipe into one buffer of mono samples. synthesize sizes the buffer from the recipe's
 * length, and mixIn adds each note on top of what is there, as a struck tone or, if the note has a
 * lyric, as a sung one. Only then is the end faded and the level checked, since both concern the
 * finished sum.
 */
#include "Synthesis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <map>
#include <numbers>
#include <stdexcept>

namespace tendrel {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
constexpr double CLOSING_FADE = 0.03;

/// What plays a part: times in seconds, and the strength of each harmonic.
struct Instrument {
    double attack = 0;
    // The time in which the fundamental falls to 1/e, about 37 percent. Sung notes use only the
    // attack and the release.
    double decay = 0;
    double release = 0;
    std::array<double, 4> harmonics{};
};

const std::map<QString, Instrument> INSTRUMENTS{
    {"bell", {.attack = 0.004, .decay = 0.45, .release = 0.5, .harmonics = {1, 0.25, 0.05, 0.12}}},
    {"drop", {.attack = 0.006, .decay = 0.06, .release = 0.04, .harmonics = {1, 0.1, 0, 0}}},
    {"flute", {.attack = 0.06, .decay = 2.5, .release = 0.15, .harmonics = {1, 0.2, 0.08, 0.02}}},
    {"harp", {.attack = 0.006, .decay = 0.6, .release = 0.3, .harmonics = {1, 0.45, 0.2, 0.08}}},
    {"marimba", {.attack = 0.003, .decay = 0.16, .release = 0.15, .harmonics = {1, 0, 0, 0.3}}},
    {"voice", {.attack = 0.03, .decay = 2.5, .release = 0.04, .harmonics = {1, 0.3, 0.1, 0}}},
};

/// The shape of the mouth for one letter of a lyric: its three resonances in hertz, and how much sound it lets out.
struct Mouth {
    std::array<double, 3> formants{};
    double loudness = 1;
};

const std::map<QChar, Mouth> MOUTHS{
    {'a', {{900, 1400, 2900}, 1}},   {'e', {{600, 2200, 3000}, 1}},   {'i', {{350, 2700, 3300}, 0.9}},
    {'o', {{560, 950, 2900}, 1}},    {'u', {{380, 900, 2700}, 0.9}},  {'l', {{380, 1300, 3100}, 0.5}},
    {'m', {{280, 1100, 2500}, 0.3}}, {'n', {{280, 1800, 2800}, 0.3}}, {'r', {{420, 1250, 1750}, 0.6}},
    {'w', {{320, 700, 2500}, 0.4}},  {'y', {{290, 2600, 3400}, 0.5}},
};

// Serves both tables, as QString can be built from a QString or a QChar key. The reference points
// into the table, so nothing is copied.
template <typename Key, typename Value>
const Value& lookUp(const std::map<Key, Value>& table, const Key& key) {
    const auto found = table.find(key);
    if (found == table.end())
        throw std::runtime_error("no sound for \"" + QString(key).toStdString() + '"');
    return found->second;
}

// Rises from 0 to 1 over the length and then stays at 1. The length must be above zero.
double ramp(double time, double length) {
    return std::clamp(time / length, 0.0, 1.0);
}

// A glide takes the note's own length, and the release holds the end pitch.
double pitchAt(const Note& note, double time) {
    return std::lerp(note.pitch, note.endPitch, ramp(time, note.length));
}

double strike(const Instrument& instrument, double phase, double time) {
    // Each harmonic is one more power of this, so the higher ones die away sooner, as on a real string or bar.
    const auto fundamental = std::polar(std::exp(-time / instrument.decay), phase);
    std::complex<double> harmonic = 1;
    double sample = 0;
    for (const double strength : instrument.harmonics) {
        // The n-th power has the angle n * phase and the strength exp(-n * time / decay), so its
        // imaginary part is the n-th harmonic's fading sine.
        harmonic *= fundamental;
        sample += strength * harmonic.imag();
    }
    return sample;
}

// Slides evenly from letter to letter over the note. For "la" a quarter of the way in, place is
// 0.25, so the first resonance is 380 + 0.25 * (900 - 380) = 510 Hz and the loudness 0.625. At the
// end letter equals last, and std::min keeps the next one inside the lyric. An empty lyric must
// not come here.
Mouth mouthAt(const Note& note, double time) {
    const auto last = note.lyric.size() - 1;
    const double place = ramp(time, note.length) * static_cast<double>(last);
    const auto letter = static_cast<qsizetype>(place);
    const double blend = place - std::floor(place);
    Mouth mouth = lookUp(MOUTHS, note.lyric[letter]);
    const Mouth& next = lookUp(MOUTHS, note.lyric[std::min(letter + 1, last)]);
    for (std::size_t i = 0; i < mouth.formants.size(); ++i)
        mouth.formants[i] = std::lerp(mouth.formants[i], next.formants[i], blend);
    mouth.loudness = std::lerp(mouth.loudness, next.loudness, blend);
    return mouth;
}

/// The harmonics of a voice, each as loud as the mouth's resonances make it.
double sing(const Mouth& mouth, double phase, double pitch) {
    constexpr int HARMONICS = 11;
    constexpr double BANDWIDTH = 130;
    double sample = 0;
    for (int harmonic = 1; harmonic <= HARMONICS; ++harmonic) {
        // The base of 0.1 keeps harmonics far from every resonance audible. A resonance adds 1
        // when hit exactly and 0.5 at a distance of BANDWIDTH.
        double strength = 0.1;
        for (const double formant : mouth.formants)
            strength += 1 / (1 + std::pow((harmonic * pitch - formant) / BANDWIDTH, 2));
        sample += strength / harmonic * std::sin(harmonic * phase);
    }
    return sample * mouth.loudness;
}

// A note sounds past its length by the instrument's release, over whatever follows it. The buffer
// doesn't grow for this, so a release beyond the recipe's end is cut off.
void mixIn(Samples& mix, const Note& note, int rate) {
    const Instrument& instrument = lookUp(INSTRUMENTS, note.instrument);
    const double end = note.length + instrument.release;
    double phase = 0;
    auto at = static_cast<std::size_t>(note.start * rate);
    for (double time = 0; time < end && at < mix.size(); time += 1.0 / rate, ++at) {
        const double pitch = pitchAt(note, time);
        // Adding up the phase step by step keeps the wave unbroken while the pitch glides. Pitch
        // times elapsed time would bend it wrongly.
        phase += TURN * pitch / rate;
        const double sample =
            note.lyric.isEmpty() ? strike(instrument, phase, time) : sing(mouthAt(note, time), phase, pitch);
        // Silent at the first sample and falling back to zero at the end, so that a note doesn't
        // click. The second factor stays at 1 until the note's length is over.
        const double envelope = ramp(time, instrument.attack) * ramp(end - time, instrument.release);
        mix[at] += static_cast<float>(sample * envelope * note.volume);
    }
}

} // namespace

Samples synthesize(const Recipe& recipe, int rate) {
    Samples mix(static_cast<std::size_t>(std::lround(recipe.length * rate)));
    for (const Note& note : recipe.notes)
        mixIn(mix, note, rate);
    for (std::size_t i = 0; i < mix.size(); ++i) {
        // Fades the last 0.03 seconds, which is 960 samples at 32000 Hz, because releases may be
        // cut there.
        mix[i] *= static_cast<float>(ramp(static_cast<double>(mix.size() - i) / rate, CLOSING_FADE));
        // Too loud a mix is refused, not clipped. encodeAmr relies on this range when it scales
        // samples to short.
        if (std::abs(mix[i]) > 1)
            throw std::runtime_error("the parts are too loud together");
    }
    return mix;
}

} // namespace tendrel
