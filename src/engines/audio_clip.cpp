#include "engines/audio_clip.h"

#include "engines/interpolator.h"

#include <algorithm>
#include <cmath>

namespace zomi::engines {
namespace {

using platform::kChannels;
using platform::kSampleRate;

std::vector<float> toStereo(const std::vector<float>& mono) {
    std::vector<float> stereo(mono.size() * kChannels);
    for (std::size_t frame = 0; frame < mono.size(); ++frame)
        stereo[2 * frame] = stereo[2 * frame + 1] = mono[frame];
    return stereo;
}

/// A float file may go far over full scale, but sums of its samples have to stay finite.
void limit(std::vector<float>& samples) {
    constexpr float kLoudest = 16;
    for (float& sample : samples) {
        if (std::abs(sample) > kLoudest)
            sample = std::copysign(kLoudest, sample);
    }
}

std::vector<float> convertRate(const std::vector<float>& stereo, const platform::WaveFormat& from) {
    const Interpolator source(stereo, Interpolator::Ends::Silent);
    const double step = static_cast<double>(from.rate) / kSampleRate;
    const std::int64_t frames = clipFrames(from);
    std::vector<float> converted(frames * kChannels);
    for (std::int64_t frame = 0; frame < frames; ++frame) {
        const auto [left, right] = source.at(static_cast<double>(frame) * step, step);
        converted[2 * frame] = left;
        converted[2 * frame + 1] = right;
    }
    return converted;
}

std::int16_t toSixteenBits(float sample) {
    // A float of this size has no fraction, so adding it rounds without a call to the library.
    constexpr float kRounder = 3 << 22;
    const float scaled = std::isnan(sample) ? 0 : std::clamp(sample * 32768, -32768.0F, 32767.0F);
    return static_cast<std::int16_t>(scaled + kRounder - kRounder);
}

} // namespace

std::int64_t clipFrames(const platform::WaveFormat& format) {
    return format.rate > 0 ? (format.frames * kSampleRate + format.rate / 2) / format.rate : 0;
}

std::optional<AudioClip> loadClip(platform::WaveFiles& waves, std::string_view path) {
    auto wave = waves.read(path);
    if (!wave)
        return std::nullopt;
    const std::int64_t frames = clipFrames(wave->format);
    if (frames <= 0 || frames > AudioClip::kMostFrames)
        return std::nullopt;

    AudioClip clip{std::move(wave->samples), wave->format.channels == 1};
    limit(clip.samples);
    if (clip.mono)
        clip.samples = toStereo(clip.samples);
    if (wave->format.rate != kSampleRate)
        clip.samples = convertRate(clip.samples, wave->format);
    return clip;
}

bool renderToFile(platform::WaveFiles& waves, std::string_view path, platform::SoundSource& source,
                  std::int64_t frames) {
    const auto writer = waves.create(path, kSampleRate, kChannels);
    if (!writer)
        return false;

    constexpr std::int64_t kBlockFrames = 8192;
    std::vector<float> block;
    std::vector<std::int16_t> rounded;
    for (std::int64_t done = 0; done < frames; done += kBlockFrames) {
        block.resize(std::min(kBlockFrames, frames - done) * kChannels);
        rounded.resize(block.size());
        source.render(block);
        std::ranges::transform(block, rounded.begin(), [](float s) { return toSixteenBits(s); });
        if (!writer->append(rounded))
            return false;
    }
    return writer->commit();
}

} // namespace zomi::engines
