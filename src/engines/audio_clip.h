#pragma once

#include "platform/sound.h"
#include "platform/waves.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zomi::engines {

constexpr double kFramesPerMs = platform::kSampleRate / 1000.0;

/// Sound in the form that the engines work on.
struct AudioClip {
    /// About 50 minutes.
    static constexpr std::int64_t kMostFrames =
        platform::WaveFiles::kMostSamples / platform::kChannels;

    /// Interleaved stereo at platform::kSampleRate.
    std::vector<float> samples;

    std::int64_t frames() const { return std::ssize(samples) / platform::kChannels; }
};

/// How many frames a file of this format has once it is a clip.
std::int64_t clipFrames(const platform::WaveFormat& format);

/// The file at platform::kSampleRate, with the channels that it has. Nothing for one that cannot be
/// read, has no frames or would have more than kMostFrames.
std::optional<platform::Wave> loadWave(platform::WaveFiles& waves, std::string_view path);

/// loadWave(), then made stereo.
std::optional<AudioClip> loadClip(platform::WaveFiles& waves, std::string_view path);

/// Writes that many frames of the source as 16-bit stereo, rounded and clipped. An older file is
/// replaced only on success.
[[nodiscard]] bool renderToFile(platform::WaveFiles& waves, std::string_view path,
                                platform::SoundSource& source, std::int64_t frames);

} // namespace zomi::engines
