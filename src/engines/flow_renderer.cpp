/*
 * Each output frame turns its count into a time on the curve, lays the position and speed found
 * there onto the clip through the groove, and scales what the pickup plays.
 */
#include "engines/flow_renderer.h"

#include <utility>

namespace zomi::engines {

FlowRenderer::FlowRenderer(const AudioClip& clip, FlowCurve curve, Groove groove)
    : pickup_(clip), curve_(std::move(curve)), groove_(groove),
      frames_(std::llround((curve_.end() - curve_.begin()) * kFramesPerMs)) {}

StereoFrame FlowRenderer::next() noexcept {
    if (played_ == frames_)
        return {};
    // Derived from the count each time, so rounding errors do not add up.
    const auto motion = curve_.at(curve_.begin() + static_cast<double>(played_) / kFramesPerMs);
    const auto [left, right] =
        pickup_.play(groove_.frameAt(motion.position), groove_.speedAt(motion.speed));

    // The pickup fades in by itself; the end mirrors that.
    float gain = groove_.gain();
    // Counted up before the subtraction, so the last frame has 0 remaining.
    const auto remaining = static_cast<float>(frames_ - ++played_);
    if (remaining < Pickup::kAttackFrames)
        gain *= easedGain(remaining / Pickup::kAttackFrames);
    return {left * gain, right * gain};
}

void FlowRenderer::render(std::span<float> block) noexcept {
    fillFrames(block, [this] { return next(); });
}

} // namespace zomi::engines
