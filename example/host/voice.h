#pragma once

#include <array>
#include <cstdint>

namespace example {

/// The four categories of the sample list.
enum class Family : std::uint8_t { Mellow, Bass, Acid, Xtra };

struct Timbre {
    /// Of the pattern's bottom row, in Hz: always a C, as on the scene's keyboard.
    float lowestNote;
    /// From sawtooth at 0 to square at 1.
    float squareness;
    /// Frequency ratio of the second oscillator.
    float interval;
    /// Where the filter comes to rest, in multiples of the note.
    float cutoff;
    /// Octaves by which the filter opens at the start of a note.
    float sweep;
    float resonance;
    /// Seconds.
    float decay;

    /// The family gives the character, and the variation one member of it.
    static Timbre of(Family family, std::uint32_t variation);
};

/// A monophonic synthesizer: two oscillators through a resonant low-pass filter.
class Voice {
public:
    /// The note is in semitones above the timbre's lowest.
    void strike(int note, const Timbre& timbre);
    void release();
    float next();

private:
    float oscillator(float& phase, float step) const;
    float lowPass(float input);

    Timbre timbre_ = Timbre::of(Family::Mellow, 0);
    float frequency_ = 0;
    std::array<float, 2> phases_{};
    float envelope_ = 0;
    float sweep_ = 0;
    float falloff_ = 0;
    /// The envelopes as heard: they follow within milliseconds, so that no note clicks.
    float loudness_ = 0;
    float openness_ = 0;
    float band_ = 0;
    float low_ = 0;
};

/// Ten peaking filters an octave apart.
class Equalizer {
public:
    static constexpr int kBands = 10;
    /// Each from 0 to 1000, as Zomi reports them.
    using Curve = std::array<int, kBands>;
    static constexpr int kFlat = 500;

    void set(const Curve& curve);
    float next(float input);

private:
    struct Band {
        double b0 = 1, a1 = 0, b2 = 0, a2 = 0;
        double z1 = 0, z2 = 0;
    };
    std::array<Band, kBands> bands_;
};

} // namespace example
