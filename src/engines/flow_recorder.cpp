#include "engines/flow_recorder.h"

#include "engines/flow_curve.h"

#include <algorithm>

namespace zomi::engines {

FlowRecorder::FlowRecorder(Long position, platform::Milliseconds now)
    : started_(now), flow_{{0, static_cast<float>(position)}} {}

void FlowRecorder::add(Long position, platform::Milliseconds now) {
    // Readings come faster than a mouse reports, so a short standstill is not the hand's.
    constexpr Long kShortestRestMs = 40;
    constexpr Long kMouseReportMs = 8;

    if (now - started_ > platform::Milliseconds{FlowCurve::kLatestTime})
        return;
    const FlowPoint point{static_cast<Long>(now - started_), static_cast<float>(position)};
    const FlowPoint last = flow_.back();
    if (point.Position != last.Position) {
        // Without a point at its end a rest would become a slow glide.
        if (lastReading_ - last.Time >= kShortestRestMs)
            flow_.push_back({std::min(lastReading_, point.Time - kMouseReportMs), last.Position});
        if (point.Time == last.Time)
            flow_.pop_back();
        flow_.push_back(point);
    }
    lastReading_ = point.Time;
}

Flow FlowRecorder::flow() const {
    Flow whole = flow_;
    if (lastReading_ > whole.back().Time)
        whole.push_back({lastReading_, whole.back().Position});
    return whole;
}

} // namespace zomi::engines
