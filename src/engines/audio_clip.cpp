/*
 * Turns wave files into clips at the engines' sample rate, and renders sound sources back into
 * files. Loading checks the converted length first, then resamples if the rate differs, and
 * loadClip() finally doubles a mono channel. Rendering works in blocks, each rounded to 16 bits
 * and appended, with the commit as the last step.
 */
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

/// The result has as many channels as the format.
std::vector<float> convertRate(const std::vector<float>& stereo, const platform::WaveFormat& from) {
    const Interpolator source(stereo, Interpolator::Ends::Silent);
    // The distance in source frames between two output frames. A file at half of kSampleRate gives
    // 0.5, so output frame 3 reads source position 1.5.
    const double step = static_cast<double>(from.rate) / kSampleRate;
    const std::int64_t frames = clipFrames(from);
    std::vector<float> converted(frames * from.channels);
    for (std::int64_t frame = 0; frame < frames; ++frame) {
        const auto [left, right] = source.at(static_cast<double>(frame) * step, step);
        converted[frame * from.channels] = left;
        if (from.channels == kChannels)
            converted[2 * frame + 1] = right;
    }
    return converted;
}

std::int16_t toSixteenBits(float sample) {
    // A float of this size has no fraction, so adding it rounds without a call to the library.
    constexpr float kRounder = 3 << 22;
    // NaN would pass through the clamp and has no integer value, so it becomes silence. A sample
    // of 1.0 scales to 32768, one more than fits, and is cut to 32767.
    const float scaled = std::isnan(sample) ? 0 : std::clamp(sample * 32768, -32768.0F, 32767.0F);
    // Near kRounder, floats are exactly 1 apart, so the sum lands on a whole number: 3276.8 comes
    // back as 3277. The addition has to happen before the subtraction.
    return static_cast<std::int16_t>(scaled + kRounder - kRounder);
}

} // namespace

std::int64_t clipFrames(const platform::WaveFormat& format) {
    // Half the rate is added so that the division rounds to nearest: 10.6 frames count as 11. A
    // rate of 0 or less gives 0, which loadWave() refuses.
    return format.rate > 0 ? (format.frames * kSampleRate + format.rate / 2) / format.rate : 0;
}

std::optional<platform::Wave> loadWave(platform::WaveFiles& waves, std::string_view path) {
    auto wave = waves.read(path);
    if (!wave)
        return std::nullopt;
    const std::int64_t frames = clipFrames(wave->format);
    if (frames <= 0 || frames > AudioClip::kMostFrames)
        return std::nullopt;
    if (wave->format.rate == kSampleRate)
        return wave;

    const int channels = wave->format.channels;
    // convertRate() reads stereo only. The format still says one channel, so just the left side is
    // written back.
    if (channels == 1)
        wave->samples = toStereo(wave->samples);
    return platform::Wave{{kSampleRate, channels, frames},
                          convertRate(wave->samples, wave->format)};
}

std::optional<AudioClip> loadClip(platform::WaveFiles& waves, std::string_view path) {
    auto wave = loadWave(waves, path);
    if (!wave)
        return std::nullopt;
    const bool mono = wave->format.channels == 1;
    return AudioClip{mono ? toStereo(wave->samples) : std::move(wave->samples)};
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
        // The last block may be shorter: 20000 frames go out as 8192, 8192 and 3616.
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
