/*
 * Reads and writes waves as interleaved float samples through libsndfile.
 */
#include "wave_file.h"

#include "speaker.h"

#include <sndfile.hh>

namespace example {

std::vector<float> readWave(const std::filesystem::path& file) {
    SndfileHandle wave(file.string());
    if (wave.error() || wave.channels() != kChannels || wave.samplerate() != kSampleRate)
        return {};
    std::vector<float> samples(wave.frames() * kChannels);
    // The read may deliver fewer samples than the frame count announced, so the vector shrinks to
    // what came.
    samples.resize(wave.read(samples.data(), std::ssize(samples)));
    return samples;
}

bool writeWave(const std::filesystem::path& file, std::span<const float> samples) {
    SndfileHandle wave(file.string(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, kChannels,
                       kSampleRate);
    // Both counts are in samples, not frames, and a short write is a failure.
    return !wave.error() && wave.write(samples.data(), std::ssize(samples)) == std::ssize(samples);
}

} // namespace example
