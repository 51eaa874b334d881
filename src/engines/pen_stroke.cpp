/*
 * Turns pen points on a chart into a flow: across is the position, down is the time. add() keeps
 * the points strictly rising in time, and flow() lays a curve through them, samples it at even
 * steps and smooths the result.
 */
#include "engines/pen_stroke.h"

#include <cmath>
#include <cstdlib>

namespace zomi::engines {
namespace {

/// A triangular mean, which narrows toward the ends so that they stay where they are.
Flow smoothed(const Flow& even) {
    constexpr std::ptrdiff_t kReach = 3;
    Flow result = even;
    for (std::ptrdiff_t at = 0; at < std::ssize(even); ++at) {
        const std::ptrdiff_t reach = std::min({kReach, at, std::ssize(even) - 1 - at});
        double sum = 0;
        // The weights add up to (reach + 1) squared: 1 2 3 4 3 2 1 makes 16, while at either end
        // the reach is 0 and the value stays.
        for (std::ptrdiff_t offset = -reach; offset <= reach; ++offset)
            sum += static_cast<double>(reach + 1 - std::abs(offset)) * even[at + offset].Position;
        result[at].Position = static_cast<float>(sum / ((reach + 1) * (reach + 1)));
    }
    return result;
}

} // namespace

void PenStroke::add(Point point, const FlowChart& chart) {
    constexpr double kQuickestHand = 8;

    point = {std::clamp(point.x, 0, chart.size().width - 1),
             std::clamp(point.y, 0, chart.size().height - 1)};
    const auto position = chart.positionAt(point.x);
    if (!position)
        return;

    double time = std::floor(point.y * chart.msPerRow());
    if (!points_.empty()) {
        const double waveMs = std::abs(point.x - last_.x) * chart.waveMsPerPixel();
        // Crossing 80 ms of wave takes at least 10 ms, even where the pen went up.
        time = std::max(time, points_.back().Time + std::ceil(waveMs / kQuickestHand));
        if (time == points_.back().Time || time > FlowCurve::kLatestTime)
            return;
    }
    points_.push_back({static_cast<Long>(time), static_cast<float>(*position)});
    last_ = point;
    msPerRow_ = chart.msPerRow();
}

Flow PenStroke::flow() const {
    auto curve = FlowCurve::from(points_);
    if (!curve)
        return {};

    // Two points to a row, in whole milliseconds.
    const auto step = std::max(static_cast<Long>(msPerRow_ / 2), 1);
    Flow even;
    for (Long time = points_.front().Time; time < points_.back().Time; time += step)
        even.push_back({time, static_cast<float>(curve->at(time).position)});
    even = smoothed(even);
    // The loop stops short of the last point, which goes in unsmoothed to keep the stroke's end
    // exact.
    even.push_back(points_.back());
    return even;
}

} // namespace zomi::engines
