/*
 * Makes the sound sample by sample. strike() sets the envelopes to full and release() hastens
 * their decay, while next() advances them and runs two oscillators through the low-pass filter.
 * Phases, filter state and smoothed envelopes carry over from note to note, and the equalizer
 * likewise keeps its filter state when set() changes the coefficients.
 */
#include "voice.h"

#include "speaker.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace example {
namespace {

constexpr float kRate = kSampleRate;
constexpr float kPi = std::numbers::pi_v<float>;

/// Keeps decaying values out of the denormal range, where arithmetic is slow.
constexpr float kFloor = 1e-15F;

// clang-format off
constexpr std::array<Timbre, 4> kFamilies{{
    // lowest  square  interval  cutoff  sweep  resonance  decay
    {130.81F,  0.5F,   1.005F,   2.0F,   1.6F,  0.15F,     0.45F},
    { 65.41F,  0.4F,   1.003F,   2.5F,   2.2F,  0.30F,     0.30F},
    { 65.41F,  0.2F,   1.001F,   3.0F,   3.2F,  0.85F,     0.25F},
    {261.63F,  0.7F,   1.498F,   3.0F,   2.5F,  0.60F,     0.15F},
}};
// clang-format on

float falloffOver(float seconds) {
    // The factor per sample that leaves 1/e, about 37 %, after the given time.
    return std::exp(-1 / (seconds * kRate));
}

/// Its jump is rounded off over two samples, which removes most of the aliasing.
float sawtooth(float phase, float step) {
    const float sinceJump = std::max(1 - phase / step, 0.0F);
    const float untilJump = std::max(1 - (1 - phase) / step, 0.0F);
    return 2 * phase - 1 + sinceJump * sinceJump - untilJump * untilJump;
}

} // namespace

Timbre Timbre::of(Family family, std::uint32_t variation) {
    const auto vary = [&](float& value, float octaves) {
        // A byte of 0 gives -1 and 255 gives +1, so the cutoff varies from 2^-0.8 to 2^0.8 times
        // its value. Each call uses up the lowest byte, so the order of the calls decides which
        // byte shapes what.
        value *= std::exp2(octaves * (static_cast<float>(variation & 0xFF) / 127.5F - 1));
        variation >>= 8;
    };
    Timbre timbre = kFamilies[static_cast<std::size_t>(family)];
    vary(timbre.squareness, 1.5F);
    vary(timbre.cutoff, 0.8F);
    vary(timbre.sweep, 0.4F);
    vary(timbre.decay, 0.8F);
    timbre.squareness = std::min(timbre.squareness, 1.0F);
    return timbre;
}

void Voice::strike(int note, const Timbre& timbre) {
    timbre_ = timbre;
    frequency_ = timbre.lowestNote * std::exp2(static_cast<float>(note) / 12);
    envelope_ = sweep_ = 1;
    falloff_ = falloffOver(timbre.decay);
}

void Voice::release() {
    falloff_ = falloffOver(0.01F);
}

float Voice::next() {
    constexpr float kAttack = 1 / (0.002F * kRate);
    // Before the first strike frequency_ is 0, and this return keeps sawtooth() from dividing by a
    // step of zero.
    if (envelope_ + loudness_ < 1e-6F)
        return 0;
    envelope_ *= falloff_;
    // Three factors make the sweep die away three times as fast as the envelope.
    sweep_ = sweep_ * falloff_ * falloff_ * falloff_ + kFloor;
    loudness_ += (envelope_ - loudness_) * kAttack;
    openness_ += (sweep_ - openness_) * kAttack;

    const float step = frequency_ / kRate;
    return loudness_ * lowPass(0.65F * oscillator(phases_[0], step) +
                               0.35F * oscillator(phases_[1], step * timbre_.interval));
}

float Voice::oscillator(float& phase, float step) const {
    phase = std::fmod(phase + step, 1.0F);
    // At squareness 1, subtracting the sawtooth half a period on leaves a square wave: -0.5 - 0.5
    // = -1 at phase 0.25, and 1 at phase 0.75.
    return sawtooth(phase, step) -
           timbre_.squareness * sawtooth(std::fmod(phase + 0.5F, 1.0F), step);
}

// A state-variable filter with trapezoidal integrators stays stable however fast it is swept.
float Voice::lowPass(float input) {
    const float cutoff = frequency_ * timbre_.cutoff * std::exp2(timbre_.sweep * openness_);
    // tan() grows without bound towards half the sample rate, 22050 Hz, so the cutoff stops short
    // of it.
    const float gain = std::tan(kPi * std::min(cutoff, 14000.0F) / kRate);
    const float damping = 2 - 2 * timbre_.resonance;
    const float band = (band_ + gain * (input - low_)) / (1 + gain * (gain + damping));
    const float low = low_ + gain * band;
    band_ = 2 * band - band_;
    low_ = 2 * low - low_;
    return low;
}

void Equalizer::set(const Curve& curve) {
    constexpr double kLowestCentre = 31.25;
    constexpr double kRangeDb = 12;
    for (int i = 0; i < kBands; ++i) {
        // The square root of the gain: 1000 means +12 dB and a root of about 2. At 500 the root is
        // 1, which makes b0 1 and b2 equal to a2, so the band passes its input unchanged.
        const double root = std::pow(10, kRangeDb * (curve[i] - kFlat) / kFlat / 40);
        const double centre = 2 * std::numbers::pi * std::ldexp(kLowestCentre, i) / kRate;
        const double width = std::sin(centre) / (2 * std::numbers::sqrt2);
        const double scale = 1 / (1 + width / root);
        Band& band = bands_[i];
        band.b0 = (1 + width * root) * scale;
        band.b2 = (1 - width * root) * scale;
        band.a1 = -2 * std::cos(centre) * scale;
        band.a2 = (1 - width / root) * scale;
    }
}

float Equalizer::next(float input) {
    double sample = input;
    for (Band& band : bands_) {
        const double output = band.b0 * sample + band.z1;
        // A peaking filter's b1 equals its a1, so one field serves both.
        band.z1 = band.a1 * (sample - output) + band.z2;
        band.z2 = band.b2 * sample - band.a2 * output + kFloor;
        sample = output;
    }
    return static_cast<float>(sample);
}

} // namespace example
