#pragma once

#include "engines/audio_clip.h"
#include "engines/interpolator.h"

#include <algorithm>
#include <cmath>

namespace zomi::engines {

/// A gain from 0 to 1 that has no corner at either end.
inline float easedGain(float share) {
    return share * share * (3 - 2 * share);
}

/// Fills an interleaved block with the frames that next() gives.
template <typename Next>
void fillFrames(std::span<float> block, Next next) {
    for (std::size_t at = 0; at + 1 < block.size(); at += platform::kChannels) {
        const StereoFrame frame = next();
        block[at] = frame.left;
        block[at + 1] = frame.right;
    }
}

/// Plays a clip as a cartridge plays a record that has no end: it sounds only while the record
/// moves, so a record held still is silent wherever it stands.
class Pickup {
public:
    /// How long the sound takes to come in.
    static constexpr float kAttackFrames = 5 * kFramesPerMs;

    /// The clip must outlive the pickup.
    explicit Pickup(const AudioClip& clip) : record_(clip.samples, Interpolator::Ends::Joined) {}

    /// The next frame of output. Position is in frames, speed in frames per frame.
    StereoFrame play(double position, double speed) noexcept {
        const double pace = std::abs(speed);
        const float wanted = levelAt(pace);
        if (level_ != wanted)
            level_ = std::clamp(wanted, level_ - 1 / kReleaseFrames, level_ + 1 / kAttackFrames);
        if (silent())
            return {};
        const auto [left, right] = record_.at(position, pace);
        const float gain = easedGain(level_);
        return {left * gain, right * gain};
    }

    bool silent() const noexcept { return level_ == 0; }

private:
    /// Slow enough for the instant of a reversal to leave no dent.
    static constexpr float kReleaseFrames = 20 * kFramesPerMs;
    /// Below this speed the sound fades; little of it is above the lowest audible pitch.
    static constexpr double kCrawl = 0.05;
    /// It also fades over this much speed below the fastest that can be band-limited.
    static constexpr double kBlur = 8;

    static float levelAt(double pace) {
        if (pace < kCrawl)
            return static_cast<float>(pace / kCrawl);
        const double room = Interpolator::kFastest - pace;
        return room < kBlur ? static_cast<float>(std::max(room, 0.0) / kBlur) : 1;
    }

    Interpolator record_;
    float level_ = 0;
};

} // namespace zomi::engines
