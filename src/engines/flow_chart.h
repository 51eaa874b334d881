#pragma once

#include "base/geometry.h"
#include "engines/flow_curve.h"

#include <algorithm>

namespace zomi::engines {

/// Where a flow lies in the picture: its position across, counted from the needle, and its time
/// downward. Drawing a flow and reading the pen both go through it.
class FlowChart {
public:
    /// Nothing when the picture or the wave is empty. The height stands for the wave's length, so
    /// that the diagonal is normal speed; a short sample still leaves room for a bar of music.
    static std::optional<FlowChart> of(Size size, double waveMs, Long needle, Long mouseSpeed) {
        constexpr double kShortestSpanMs = 2000;
        if (size.width <= 0 || size.height <= 0 || waveMs <= 0)
            return std::nullopt;
        FlowChart chart;
        chart.size_ = size;
        chart.needle_ = needle;
        chart.waveMsPerPixel_ = waveMs / size.width;
        chart.pixelsPerPosition_ = waveMsPerPosition(mouseSpeed) / chart.waveMsPerPixel_;
        chart.spanMs_ = std::clamp<double>(waveMs, kShortestSpanMs, FlowCurve::kLatestTime);
        return chart;
    }

    /// Squeezes the time, if need be, so that the picture reaches this far.
    void include(double time) { spanMs_ = std::max(spanMs_, time); }

    Size size() const { return size_; }
    double msPerRow() const { return spanMs_ / size_.height; }
    double waveMsPerPixel() const { return waveMsPerPixel_; }

    /// Beyond the picture where the flow passes an end of the wave.
    double xOf(double position) const { return needle_ + position * pixelsPerPosition_; }
    double yOf(double time) const { return time / msPerRow(); }

    /// Nothing at mouse speed 0, where no position leaves the needle.
    std::optional<double> positionAt(double x) const {
        return pixelsPerPosition_ != 0 ? std::optional((x - needle_) / pixelsPerPosition_)
                                       : std::nullopt;
    }

private:
    FlowChart() = default;

    Size size_;
    double needle_ = 0;
    double waveMsPerPixel_ = 0;
    double pixelsPerPosition_ = 0;
    double spanMs_ = 0;
};

} // namespace zomi::engines
