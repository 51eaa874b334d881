#include "engines/vocoder_player.h"

#include <algorithm>
#include <cmath>

namespace zomi::engines {
namespace {

using platform::kChannels;
using platform::kSampleRate;

constexpr std::size_t kFadeLength = kSampleRate / 200;

/// The time constant, in samples, with which a changed control takes effect.
constexpr double kGlideLength = 0.02 * kSampleRate;

void glide(double& value, double target, double samples) {
    // Arriving for good keeps a value that heads for zero out of the slow denormal numbers.
    const double gap = target - value;
    value = std::abs(gap) < 1e-6 ? target : value + gap * samples / (samples + kGlideLength);
}

/// Untouched up to the knee; from there it bends toward full scale.
float limit(float sample) {
    constexpr float kKnee = 0.8F;
    constexpr float kRoom = 1 - kKnee;
    const float excess = std::abs(sample) - kKnee;
    return excess <= 0 ? sample : std::copysign(1 - kRoom * kRoom / (kRoom + excess), sample);
}

} // namespace

VocoderPlayer::VocoderPlayer(const platform::Wave& carrier, const platform::Wave& modulator,
                             std::size_t frameLength, const VocoderControls& controls, bool loop)
    : vocoder_(carrier, modulator, frameLength), controls_(controls),
      passLength_(modulator.format.frames), loop_(loop), lift_(controls.lift),
      volume_(controls.volume) {}

void VocoderPlayer::render(std::span<float> block) noexcept {
    const double volume = controls_.volume;
    while (block.size() >= kChannels && (!pending_.empty() || fetchHop())) {
        const std::size_t count = std::min(block.size(), pending_.size()) / kChannels * kChannels;
        for (std::size_t i = 0; i < count; i += kChannels, ++position_) {
            glide(volume_, volume, 1);
            auto gain = static_cast<float>(volume_);
            const std::size_t toEnd = passLength_ - std::min(passLength_, position_ + 1);
            if (const std::size_t edge = std::min(position_, toEnd); edge < kFadeLength)
                gain *= static_cast<float>(edge) / kFadeLength;
            for (int channel = 0; channel < kChannels; ++channel)
                block[i + channel] = limit(gain * pending_[i + channel]);
        }
        block = block.subspan(count);
        pending_ = pending_.subspan(count);
    }
    std::ranges::fill(block, 0.0F);
}

bool VocoderPlayer::fetchHop() {
    // A loop is at least one hop long, or a tiny modulator would cost transforms for every sample.
    const std::size_t period = std::max(passLength_, vocoder_.hopLength());
    if (position_ == period) {
        if (!loop_)
            return false;
        vocoder_.rewind();
        position_ = 0;
    }
    glide(lift_, controls_.lift, static_cast<double>(vocoder_.hopLength()));
    const std::span<const float> hop = vocoder_.nextHop({controls_.smearing, lift_});
    pending_ = hop.first(std::min(hop.size(), (period - position_) * kChannels));
    return true;
}

} // namespace zomi::engines
