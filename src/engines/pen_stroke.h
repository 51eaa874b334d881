#pragma once

#include "engines/flow_chart.h"

namespace zomi::engines {

/// Makes a flow of the points of one stroke of the pen.
class PenStroke {
public:
    /// Time cannot stand still or turn back, so where the pen goes level or upward the stroke
    /// sinks just as much as a very quick hand would need.
    void add(Point point, const FlowChart& chart);

    /// With the stairs of the pixels smoothed away, which would be heard as flutter.
    Flow flow() const;

private:
    Flow points_;
    Point last_;
    double msPerRow_ = 0;
};

} // namespace zomi::engines
