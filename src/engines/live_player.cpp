/*
 * Plays a clip on the sound thread while the host thread feeds positions to the follower, and
 * fades the record out before the player goes. The threads meet through the follower and two
 * atomic flags: closing_ asks render() for the fade, sounding_ tells the destructor when it is
 * over.
 */
#include "engines/live_player.h"

#include <utility>

namespace zomi::engines {

LivePlayer::LivePlayer(platform::SoundOutput& output, platform::Clock& clock,
                       std::shared_ptr<const AudioClip> clip, Groove groove)
    : clock_(clock), clip_(std::move(clip)), groove_(groove), follower_(clock.now()),
      pickup_(*clip_), stream_(output.play(*this)) {}

LivePlayer::~LivePlayer() {
    // The wait is bounded because a device can stall or be unplugged.
    constexpr platform::Milliseconds kLongestWait = 50;
    constexpr platform::Milliseconds kDeviceBuffer = 15;

    closing_ = true;
    if (sounding_) {
        const platform::Milliseconds since = clock_.now();
        while (sounding_ && clock_.now() - since < kLongestWait)
            clock_.sleep(1);
        // sounding_ falls once the last block is computed, not once it is heard, so the device
        // gets time to play it.
        clock_.sleep(kDeviceBuffer);
    }
    stream_.reset();
}

void LivePlayer::render(std::span<float> block) noexcept {
    // Read once per block, so the fade starts with a block; it then takes 5 ms.
    const float fadeStep = closing_ ? 1 / Pickup::kAttackFrames : 0;
    follower_.beginBlock();
    fillFrames(block, [&] {
        const auto motion = follower_.advance();
        const auto [left, right] =
            pickup_.play(groove_.frameAt(motion.position), groove_.speedAt(motion.speed));
        fade_ = std::max(fade_ - fadeStep, 0.0F);
        const float gain = groove_.gain() * easedGain(fade_);
        // The ripple of interpolation can carry a loud clip over full scale.
        return StereoFrame{std::clamp(left * gain, -1.0F, 1.0F),
                           std::clamp(right * gain, -1.0F, 1.0F)};
    });
    sounding_ = fade_ > 0 && !pickup_.silent();
}

} // namespace zomi::engines
