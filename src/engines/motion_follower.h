#pragma once

#include "engines/flow_curve.h"
#include "platform/clock.h"

#include <array>
#include <atomic>
#include <cstddef>

namespace zomi::engines {

/// Turns positions that arrive in jerks on one thread into smooth motion on another.
///
/// Each step takes as long to play as it took to arrive, so a steady hand gives a steady pitch
/// however unevenly its positions come. That needs the next position in hand, so the motion runs
/// about one step behind: little for a quick mouse, more for a slow one. A low-pass filter then
/// gives the record the inertia that rounds starts, stops and reversals.
class MotionFollower {
public:
    /// Starts at rest at position 0.
    explicit MotionFollower(platform::Milliseconds now) : lastChange_(now - kLongestStepMs - 1) {}

    /// Host thread. It may be told the same position any number of times.
    void moveTo(Long position, platform::Milliseconds now);

    /// Sound thread, before each block: takes up the steps that have arrived.
    void beginBlock() noexcept;

    /// Sound thread: the motion one frame later.
    FlowCurve::Motion advance() noexcept;

private:
    /// A longer wait between two positions was a rest, not a slow step.
    static constexpr platform::Milliseconds kLongestStepMs = 50;

    struct Step {
        /// When it ends, in milliseconds of motion: rests do not count.
        double time = 0;
        double position = 0;
        /// How far behind this step the motion may be without hurrying.
        double allowedLag = 0;
    };

    const Step& step(std::size_t number) const { return steps_[number % steps_.size()]; }
    double nextTarget() noexcept;

    // The sound thread is between the steps reached_ and reached_ + 1; the host writes the one
    // after newest_.
    std::array<Step, 256> steps_{};
    std::atomic<std::size_t> newest_ = 0;
    std::atomic<std::size_t> reached_ = 0;

    // Host thread.
    platform::Milliseconds lastChange_;
    double usualStepMs_ = 30;

    // Sound thread.
    std::size_t known_ = 0;
    double time_ = 0;
    double msPerFrame_ = 0;
    std::array<double, 3> stages_{};
};

} // namespace zomi::engines
