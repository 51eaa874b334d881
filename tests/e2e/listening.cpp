/*
 * Reads and writes wave files through libsndfile and measures sound, so that tests can judge
 * loudness, silence and pitch without comparing samples. The measuring functions rely on
 * interleaved stereo at 44.1 kHz and cannot check it.
 */
#include "e2e/listening.h"

#include <sndfile.hh>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace zomi::test {
namespace {

constexpr int kRate = 44100;
constexpr std::size_t kSamplesPerSecond = 2 * kRate;
constexpr double kTurn = 2 * std::numbers::pi;

} // namespace

std::vector<float> samplesOf(const std::string& waveFile) {
    SndfileHandle wave(waveFile);
    std::vector<float> samples(wave.frames() * wave.channels());
    wave.read(samples.data(), std::ssize(samples));
    return samples;
}

double secondsOf(const std::string& waveFile) {
    const SndfileHandle wave(waveFile);
    // A file that did not open has no sample rate to divide by.
    return wave.error() ? 0 : static_cast<double>(wave.frames()) / wave.samplerate();
}

void writeTone(const std::string& waveFile, double frequency, double seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(0.5 * std::sin(kTurn * frequency * i / kRate));
    // The temporary handle closes the file at the end of the statement, so it can be read at once.
    SndfileHandle(waveFile, SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, kRate)
        .write(samples.data(), std::ssize(samples));
}

double audibleSeconds(std::span<const float> sound) {
    const auto audible = [](float sample) { return std::abs(sample) > 0.01F; };
    // Both channels count, so sound in only one of them gives half its time.
    return static_cast<double>(std::ranges::count_if(sound, audible)) / kSamplesPerSecond;
}

bool endsSilent(std::span<const float> sound) {
    constexpr std::size_t kEnd = kSamplesPerSecond / 4;
    // A sound shorter than 22050 values is not taken as silent.
    return sound.size() >= kEnd &&
           std::ranges::all_of(sound.last(kEnd), [](float sample) { return sample == 0; });
}

double strengthAt(std::span<const float> sound, double frequency) {
    constexpr std::size_t kFrames = kRate / 20;
    std::vector<std::complex<double>> probe(kFrames);
    for (std::size_t i = 0; i < kFrames; ++i)
        probe[i] = std::polar(1 - std::cos(kTurn * i / kFrames), kTurn * frequency * i / kRate);

    double strongest = 0;
    // Windows of 2205 frames overlap by half. The step is 2 * 1102 values, an even number, so the
    // index stays on the left channel.
    for (; sound.size() >= 2 * kFrames; sound = sound.subspan(2 * (kFrames / 2))) {
        std::complex<double> sum;
        for (std::size_t i = 0; i < kFrames; ++i)
            sum += probe[i] * double{sound[2 * i]};
        // The window averages 1, so this scaling gives a steady sine of amplitude 0.5 a strength
        // of about 0.5.
        strongest = std::max(strongest, 2 * std::abs(sum) / kFrames);
    }
    return strongest;
}

} // namespace zomi::test
