/*
 * Synthesises the sound files of two applications: a sample with a recorded hand movement for one,
 * a spoken modulator and a chord carrier for the other. Speech and chords are built as mono
 * signals at one common rate, mixed with add, and levelled only when writeWave stores them, so
 * sums may exceed 1 on the way. The noise and start phases come from a fixed seed, so a chord of a
 * given length comes out the same on each run.
 */
#include "artwork/sounds.h"

#include "artwork/output.h"

#include <espeak-ng/speak_lib.h>
#include <sndfile.hh>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace zomi::artwork {
namespace {

using std::numbers::pi;
using Signal = std::vector<double>;
using Chord = std::array<int, 4>;

constexpr int kRate = 44100;

// As MIDI notes.
constexpr Chord kAMinor{45, 52, 57, 60};
constexpr Chord kFMajor{41, 53, 57, 60};
constexpr Chord kCMajor{48, 52, 55, 60};
constexpr Chord kGMajor{43, 50, 55, 59};

std::size_t frames(double seconds) {
    return static_cast<std::size_t>(seconds * kRate);
}

double seconds(std::size_t frameCount) {
    return static_cast<double>(frameCount) / kRate;
}

// Scales by the sample of greatest magnitude, found by comparing squares. The signal needs at
// least one sample other than zero, because that magnitude is the divisor.
Signal withPeak(Signal signal, double peak) {
    const double found = std::abs(std::ranges::max(signal, {}, [](double x) { return x * x; }));
    for (double& sample : signal)
        sample *= peak / found;
    return signal;
}

/// Fades both ends, so that neither a cut nor a loop clicks.
Signal faded(Signal signal, double fadeSeconds) {
    // The gain follows the distance to the nearer end: 0 at the first and last sample, 1 from
    // fadeSeconds inwards. With 0.002 seconds, sample 44 gets about half.
    for (std::size_t i = 0; i < signal.size(); ++i)
        signal[i] *= std::min(1.0, seconds(std::min(i, signal.size() - 1 - i)) / fadeSeconds);
    return signal;
}

// The mix never grows: whatever part has beyond its end is dropped.
void add(Signal& mix, const Signal& part, std::size_t start) {
    for (std::size_t i = 0; i < part.size() && start + i < mix.size(); ++i)
        mix[start + i] += part[i];
}

/// Lanczos interpolation; only ever raises the rate.
Signal resampled(const Signal& signal, int rate) {
    constexpr int kLobes = 8;
    const auto sinc = [](double x) { return x == 0 ? 1 : std::sin(pi * x) / (pi * x); };
    Signal result(signal.size() * kRate / rate);
    for (std::size_t i = 0; i < result.size(); ++i) {
        // The place in the source, counted in its samples. From 22050 Hz, result 3 lies at 1.5, so
        // middle is 1 and k runs from 0 to 9 if the source is that long.
        const double position = seconds(i) * rate;
        const auto middle = static_cast<std::ptrdiff_t>(position);
        const auto end = std::min(middle + kLobes + 1, std::ssize(signal));
        for (auto k = std::max<std::ptrdiff_t>(middle - kLobes + 1, 0); k < end; ++k) {
            const double distance = position - static_cast<double>(k);
            result[i] += signal[k] * sinc(distance) * sinc(distance / kLobes);
        }
    }
    return result;
}

Signal speak(const std::string& text, int wordsPerMinute) {
    // Static, so the library starts once and later calls reuse its sample rate, which is not
    // positive after a failure.
    static const int rate =
        espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    espeak_SetSynthCallback([](short* samples, int count, espeak_EVENT* events) {
        auto& heard = *static_cast<Signal*>(events->user_data);
        heard.insert(heard.end(), samples, samples + count);
        return 0;
    });

    Signal speech;
    if (rate > 0 && espeak_SetVoiceByName("en-us") == EE_OK) {
        espeak_SetParameter(espeakRATE, wordsPerMinute, 0);
        // Synchronous output means that the callback has filled speech before this returns, so a
        // pointer to a local is enough.
        espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                     &speech);
    }
    // Without the leading silence, words begin exactly where add puts them. Failed setup and pure
    // silence both end up empty here and throw, which also keeps zero peaks out of withPeak.
    speech.erase(speech.begin(), std::ranges::find_if(speech, [](double x) { return x != 0; }));
    if (speech.empty())
        throw std::runtime_error("eSpeak NG has no English voice");
    return withPeak(resampled(speech, rate), 1);
}

/// A saw whose jump is rounded over two samples, which keeps aliasing low.
double saw(double hertz, std::size_t frame, double startPhase) {
    const double step = hertz / kRate;
    const double phase = std::fmod(startPhase + step * static_cast<double>(frame), 1);
    // Each term is 1 at the jump and falls to 0 one sample away. At 441 Hz step is 0.01, so phase
    // 0.005 gives -0.99 + 0.25 = -0.74.
    const double afterJump = std::max(0.0, 1 - phase / step);
    const double beforeJump = std::max(0.0, 1 - (1 - phase) / step);
    return 2 * phase - 1 + afterJump * afterJump - beforeJump * beforeJump;
}

/// Two detuned saws a note, over some noise for the consonants to work with.
Signal pad(const Chord& chord, std::size_t length) {
    // The noise draws its numbers before the start phases do, so another length also changes the
    // phases.
    std::minstd_rand random(chord.front());
    const auto uniform = [&] { return static_cast<double>(random()) / std::minstd_rand::max(); };

    Signal signal(length);
    std::ranges::generate(signal, [&] { return uniform() - 0.5; });
    for (const int note : chord) {
        for (const double detune : {-0.06, 0.06}) {
            // Note 69 is 440 Hz and twelve notes make an octave: note 57 gives 220 Hz, detuned to
            // about 219.2 and 220.8.
            const double hertz = 440 * std::exp2((note + detune - 69) / 12);
            const double startPhase = uniform();
            for (std::size_t i = 0; i < length; ++i)
                signal[i] += saw(hertz, i, startPhase);
        }
    }
    return withPeak(signal, 1);
}

/// A chord that starts hard and bright and dies away dull.
Signal stab(const Chord& chord) {
    Signal signal = pad(chord, frames(1));
    double filtered = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // A one-pole low-pass whose coefficient sinks from 0.95 towards 0.05, which takes the
        // brightness away.
        filtered += (signal[i] - filtered) * (0.05 + 0.9 * std::exp(-7 * seconds(i)));
        signal[i] = std::tanh(2.5 * filtered) * std::exp(-2.5 * seconds(i));
    }
    return faded(signal, 0.002);
}

void writeWave(const std::filesystem::path& file, const Signal& signal) {
    // The level is set after the fade, so the peak is 0.8 even if the loudest sample was near an
    // end.
    const Signal samples = withPeak(faded(signal, 0.002), 0.8);
    SndfileHandle wave(file.string(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, kRate);
    if (wave.write(samples.data(), std::ssize(samples)) != std::ssize(samples))
        throw std::runtime_error("cannot write " + file.string());
}

/// Two long pushes, four short ones, and then the record is let go.
std::string flow() {
    struct Stroke {
        int milliseconds;
        // Where the stroke ends; it starts where the one before ended. The last covers 1200 units
        // in 600 milliseconds, which is the sample's normal speed.
        double position;
        bool byHand = true;
    };
    // At the middle mouse speed, two units of position are one millisecond of the sample.
    constexpr Stroke kStrokes[] = {{210, 460}, {210, 0},   {210, 460},
                                   {210, 0},   {110, 240}, {100, 0},
                                   {110, 240}, {100, 0},   {600, 1200, false}};
    constexpr int kPointInterval = 10;

    std::string bytes;
    std::uint32_t time = 0;
    const auto addPoint = [&](double position) {
        // A point takes eight bytes: the time in milliseconds, then the bits of a float, both with
        // the lowest byte first whatever the machine's own order.
        for (const auto field : {time, std::bit_cast<std::uint32_t>(static_cast<float>(position))})
            for (const int shift : {0, 8, 16, 24})
                bytes += static_cast<char>(field >> shift);
        time += kPointInterval;
    };

    double from = 0;
    for (const Stroke& stroke : kStrokes) {
        // The end point is left out, because the next stroke begins with it. Durations must be
        // multiples of kPointInterval, or time would run ahead of the strokes.
        for (int elapsed = 0; elapsed < stroke.milliseconds; elapsed += kPointInterval) {
            const double share = static_cast<double>(elapsed) / stroke.milliseconds;
            addPoint(std::lerp(from, stroke.position,
                               stroke.byHand ? (1 - std::cos(pi * share)) / 2 : share));
        }
        from = stroke.position;
    }
    // The last stroke has no successor to supply its end.
    addPoint(from);
    return bytes;
}

} // namespace

void makeScratchSounds(const std::filesystem::path& folder) {
    Signal sample(frames(2));
    add(sample, withPeak(stab(kFMajor), 0.6), 0);
    add(sample, speak("Scratch it!", 170), frames(0.12));
    // The display puts the needle in the middle, so a second sound begins just there.
    add(sample, withPeak(stab(kAMinor), 0.6), sample.size() / 2);
    // The stab lasts one second and so just fills the second half; longer speech is cut off.
    add(sample, speak("Yeah!", 90), sample.size() / 2);
    // Driven a little, like a record that was cut loud.
    for (double& value : sample)
        value = std::tanh(1.6 * value);
    writeWave(folder / "sample.wav", sample);
    writeFile(folder / "scratch.flo", flow());
}

void makeVocoderSounds(const std::filesystem::path& folder) {
    Signal modulator = speak("Hello! This is the vocoder. I can make any sound speak.", 150);
    // The added samples are zero, a short silence after the last word.
    modulator.resize(modulator.size() + frames(0.3));
    writeWave(folder / "modulator.wav", modulator);

    constexpr Chord kProgression[] = {kAMinor, kFMajor, kCMajor, kGMajor};
    const std::size_t bar = modulator.size() / std::size(kProgression);
    Signal carrier(modulator.size());
    std::size_t start = 0;
    for (const Chord& chord : kProgression) {
        // Each chord runs 0.02 seconds into the next, so one fades out while the other fades in.
        // The excess of the last also covers the remainder of the division by four, and add cuts
        // off the rest.
        add(carrier, faded(pad(chord, bar + frames(0.02)), 0.02), start);
        start += bar;
    }
    writeWave(folder / "carrier.wav", carrier);
}

} // namespace zomi::artwork
