#include "engines/motion_follower.h"

#include "engines/audio_clip.h"

#include <algorithm>
#include <cmath>

namespace zomi::engines {
namespace {

/// Steps are taken up once per block, so they can be late by this much.
constexpr double kBlockMs = 6;
/// The time constant with which too much lag is made up: slow enough not to be heard as pitch.
constexpr double kCatchUpMs = 150;
/// The time constant of each stage of the low-pass filter.
constexpr double kInertiaMs = 5;

} // namespace

void MotionFollower::moveTo(Long position, platform::Milliseconds now) {
    const std::size_t newest = newest_.load(std::memory_order_relaxed);
    const bool full = newest + 1 - reached_.load(std::memory_order_acquire) == steps_.size();
    if (full || position == step(newest).position)
        return;

    const platform::Milliseconds waited = now - lastChange_;
    lastChange_ = now;
    double duration = waited;
    if (waited > kLongestStepMs) {
        // The first step after a rest sets the lag with which the following ones are played.
        duration = usualStepMs_ + kBlockMs;
    } else {
        // Running dry is heard and a little lag is not, so this rises faster than it falls.
        usualStepMs_ += (duration - usualStepMs_) * (duration > usualStepMs_ ? 0.5 : 0.05);
    }
    steps_[(newest + 1) % steps_.size()] = {
        step(newest).time + duration, static_cast<double>(position), usualStepMs_ + 2 * kBlockMs};
    newest_.store(newest + 1, std::memory_order_release);
}

void MotionFollower::beginBlock() noexcept {
    known_ = newest_.load(std::memory_order_acquire);
    const double excess = step(known_).time - time_ - step(known_).allowedLag;
    msPerFrame_ = (1 + std::max(excess, 0.0) / kCatchUpMs) / kFramesPerMs;
}

double MotionFollower::nextTarget() noexcept {
    time_ = std::min(time_ + msPerFrame_, step(known_).time);
    std::size_t reached = reached_.load(std::memory_order_relaxed);
    while (reached != known_ && step(reached + 1).time <= time_)
        reached_.store(++reached, std::memory_order_release);

    const Step& from = step(reached);
    if (reached == known_)
        return from.position;
    const Step& to = step(reached + 1);
    return std::lerp(from.position, to.position, (time_ - from.time) / (to.time - from.time));
}

FlowCurve::Motion MotionFollower::advance() noexcept {
    // Closing the last gap at once keeps the filter out of the slow denormal numbers.
    constexpr double kArrived = 1e-9;
    const double before = stages_.back();
    double position = nextTarget();
    for (double& stage : stages_) {
        const double gap = position - stage;
        stage = std::abs(gap) < kArrived ? position : stage + gap / (kInertiaMs * kFramesPerMs);
        position = stage;
    }
    return {position, (position - before) * kFramesPerMs};
}

} // namespace zomi::engines
