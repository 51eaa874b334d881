#include "tools/flow_smoothing.h"

#include "engines/flow.h"

namespace zomi {
namespace {

using engines::Flow;
using engines::FlowPoint;

constexpr Long kGridMs = 10;

/// Nearly three hours.
constexpr Long kLargestGrid = 1 << 20;

/// A last point of which half or more is there counts, with zeros for the rest.
Flow readPoints(std::string bytes) {
    const double points = static_cast<double>(bytes.size()) / engines::kFlowPointBytes;
    bytes.resize(static_cast<std::size_t>(roundHalfEven(points)) * engines::kFlowPointBytes);
    return engines::decodeFlow(bytes);
}

Flow resampled(const Flow& input, Long lastIndex) {
    Flow grid{{0, input.front().Position}};
    // The first point behind a grid time never moves backwards, however the input is ordered.
    std::size_t behind = 1;
    for (Long j = 1; j <= lastIndex; ++j) {
        FlowPoint& point = grid.emplace_back(FlowPoint{j * kGridMs, 0});
        while (behind < input.size() && input[behind].Time <= point.Time)
            ++behind;
        if (behind == input.size() || input[behind].Time == input[behind - 1].Time)
            continue;
        const FlowPoint& from = input[behind - 1];
        const FlowPoint& to = input[behind];
        const float rise =
            (to.Position - from.Position) * static_cast<float>(Wide{point.Time} - from.Time);
        const double span = static_cast<float>(Wide{to.Time} - from.Time);
        point.Position = static_cast<float>(rise / span + from.Position);
    }
    if (lastIndex > 0)
        grid.back().Position = grid[grid.size() - 2].Position;
    return grid;
}

/// A moving mean of fourteen points, with narrower windows toward both ends.
Flow smoothed(const Flow& grid) {
    Flow output = grid;
    const auto last = static_cast<Long>(grid.size()) - 1;
    const auto mean = [&](Long index, Long first, Long count, Long direction) {
        const Long end = first + (count - 1) * direction;
        if (std::min(first, end) < 0 || std::max(first, end) > last)
            return;
        double sum = 0;
        for (Long i = first; i != end + direction; i += direction)
            sum += grid[static_cast<std::size_t>(i)].Position;
        output[static_cast<std::size_t>(index)].Position = static_cast<float>(sum / count);
    };

    for (Long i = 1; i <= 6; ++i)
        mean(i, 0, 2 * i + 1, 1);
    for (Long i = 1; i <= 5; ++i)
        mean(last - i, last, 2 * i + 1, -1);
    for (Long i = 7; i <= last - 6; ++i)
        mean(i, i - 7, 14, 1);
    return output;
}

} // namespace

void GlätteFlow(platform::Files& files, std::string_view sourcepfad, double pitchSpeed) {
    Flow flow = readPoints(files.read(sourcepfad).value_or(""));
    if (flow.size() < 2)
        return;
    for (FlowPoint& point : flow)
        assignIfAny(point.Time, roundToLong(point.Time * pitchSpeed));

    const double evenEnd = roundHalfEven(flow.back().Time + 0.5);
    const Long lastIndex = roundToLong(evenEnd / kGridMs).value_or(-1);
    if (lastIndex < 0 || lastIndex > kLargestGrid)
        return;
    // Should this fail, the recording is still there as it was.
    static_cast<void>(
        files.replace(sourcepfad, engines::encodeFlow(smoothed(resampled(flow, lastIndex)))));
}

} // namespace zomi
