/*
 * Filters a flow down to points with strictly rising times, then evaluates it at a given moment.
 * The segment used last stays entered, with its speed and two corners worked out, so at() walks on
 * from there and recomputes them only when the time leaves it.
 */
#include "engines/flow_curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zomi::engines {

std::optional<FlowCurve> FlowCurve::from(Flow flow) {
    constexpr float kFarthest = 0x1p31F;
    std::size_t kept = 0;
    for (const FlowPoint point : flow) {
        const Long latest = kept > 0 ? flow[kept - 1].Time : -1;
        // Starting from -1 admits time 0 but no negative one. Strictly rising times keep speedOf()
        // from dividing by zero, and a NaN position fails the comparison.
        if (point.Time > latest && std::abs(point.Position) <= kFarthest)
            flow[kept++] = point;
    }
    flow.resize(kept);
    if (kept < 2 || flow.back().Time > kLatestTime)
        return std::nullopt;
    return FlowCurve(std::move(flow));
}

FlowCurve::FlowCurve(Flow points) : points_(std::move(points)) {
    enter(0);
}

double FlowCurve::speedOf(std::size_t segment) const {
    const FlowPoint& from = points_[segment];
    const FlowPoint& to = points_[segment + 1];
    return (double{to.Position} - from.Position) / (to.Time - from.Time);
}

FlowCurve::Corner FlowCurve::cornerAt(std::size_t point) const {
    if (point == 0 || point + 1 == points_.size())
        return {};
    constexpr Long kWidestMs = 10;
    const Long time = points_[point].Time;
    // No wider than either neighbouring segment, so a corner reaches at most halfway along it and
    // two corners never overlap.
    const Long width =
        std::min({kWidestMs, time - points_[point - 1].Time, points_[point + 1].Time - time});
    return {width / 2.0, speedOf(point) - speedOf(point - 1)};
}

void FlowCurve::enter(std::size_t segment) {
    segment_ = segment;
    speed_ = speedOf(segment);
    entry_ = cornerAt(segment);
    exit_ = cornerAt(segment + 1);
}

FlowCurve::Motion FlowCurve::at(double time) noexcept {
    std::size_t segment = segment_;
    while (segment > 0 && time < points_[segment].Time)
        --segment;
    while (segment + 2 < points_.size() && time > points_[segment + 1].Time)
        ++segment;
    if (segment != segment_)
        enter(segment);

    const double sinceEntry = time - points_[segment].Time;
    Motion motion{points_[segment].Position + speed_ * sinceEntry, speed_};

    // Within its reach a corner is the parabola that touches both straight lines.
    const auto bend = [&motion](const Corner& corner, double distance, double direction) {
        // Between speeds 1 and 3 with reach 5, the corner itself has depth 5 and change 1: both
        // sides arrive at speed 2 and a position 2.5 above the point's own.
        const double depth = corner.reach - std::abs(distance);
        if (depth <= 0)
            return;
        const double change = corner.speedChange * depth / (2 * corner.reach);
        motion.position += change * depth / 2;
        motion.speed += direction * change;
    };
    bend(entry_, sinceEntry, -1);
    bend(exit_, points_[segment + 1].Time - time, 1);
    return motion;
}

} // namespace zomi::engines
