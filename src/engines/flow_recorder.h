#pragma once

#include "engines/flow.h"
#include "platform/clock.h"

namespace zomi::engines {

/// Makes a flow of positions as they are read, with a point only where the movement needs one.
class FlowRecorder {
public:
    FlowRecorder(Long position, platform::Milliseconds now);

    void add(Long position, platform::Milliseconds now);

    /// Everything up to the last reading, or as much of it as a flow may last.
    Flow flow() const;

private:
    platform::Milliseconds started_;
    Flow flow_;
    Long lastReading_ = 0;
};

} // namespace zomi::engines
