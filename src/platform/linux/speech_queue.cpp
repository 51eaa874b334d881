/*
 * Passes speech through a ring of samples from push() to render(), which resamples it by cubic
 * interpolation. Both counters only grow: push() advances one, pop() the other, and their
 * difference is the fill.
 */
#include "platform/linux/speech_queue.h"

#include <algorithm>

namespace zomi::platform {

std::size_t SpeechQueue::push(std::span<const std::int16_t> samples) {
    const std::size_t first = written_;
    const std::size_t count = std::min(samples.size(), ring_.size() - (first - read_));
    for (std::size_t i = 0; i < count; ++i)
        ring_[(first + i) % ring_.size()] = samples[i];
    // Published once the samples are in place, so the reader never meets an unfilled slot.
    written_ = first + count;
    return count;
}

float SpeechQueue::pop() {
    if (empty())
        return 0;
    const float sample = ring_[read_ % ring_.size()];
    ++read_;
    return sample * gain_;
}

void SpeechQueue::render(std::span<float> block) noexcept {
    for (std::size_t i = 0; i + 1 < block.size(); i += kChannels) {
        // At 22050 Hz the step is 0.5, so every second frame takes in a new sample.
        for (phase_ += step_; phase_ >= 1; --phase_)
            recent_ = {recent_[1], recent_[2], recent_[3], pop()};

        // Catmull-Rom is enough for a signal with so little near the top of its band.
        const auto [a, b, c, d] = recent_;
        const auto t = static_cast<float>(phase_);
        const float sample =
            b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
        block[i] = block[i + 1] = std::clamp(sample, -1.0F, 1.0F);
    }
}

} // namespace zomi::platform
