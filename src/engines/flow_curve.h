#pragma once

#include "engines/flow.h"

#include <optional>

namespace zomi::engines {

/// A flow as continuous motion: straight between its points, with each corner rounded over a few
/// milliseconds so that the speed never jumps.
class FlowCurve {
public:
    /// The latest Time that a flow may have: half an hour, or 318 MB when rendered.
    static constexpr Long kLatestTime = 30 * 60 * 1000;

    struct Motion {
        double position = 0;
        /// Position per millisecond.
        double speed = 0;
    };

    /// Skips the points that are out of order or have no usable position. Nothing when fewer than
    /// two remain, or the flow goes on beyond kLatestTime.
    static std::optional<FlowCurve> from(Flow flow);

    double begin() const { return points_.front().Time; }
    double end() const { return points_.back().Time; }

    /// For a time from begin() to end(). Quickest when each call is close to the one before.
    Motion at(double time) noexcept;

private:
    explicit FlowCurve(Flow points);

    /// The rounding of the corner at one point.
    struct Corner {
        double reach = 0;
        double speedChange = 0;
    };

    void enter(std::size_t segment);
    double speedOf(std::size_t segment) const;
    Corner cornerAt(std::size_t point) const;

    Flow points_;
    std::size_t segment_ = 0;
    double speed_ = 0;
    Corner entry_;
    Corner exit_;
};

} // namespace zomi::engines
