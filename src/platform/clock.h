#pragma once

#include "base/interface.h"

#include <cstdint>

namespace zomi::platform {

/// A reading of the millisecond timer. It wraps after 49 days; the difference of two readings,
/// taken in this type, is right across the wrap.
using Milliseconds = std::uint32_t;

class Clock : public Interface {
public:
    virtual Milliseconds now() = 0;

    /// Blocks the calling thread and delivers no events meanwhile.
    virtual void sleep(Milliseconds duration) = 0;

    /// Uniform in [0, 1). Host thread only.
    virtual float random() = 0;
};

} // namespace zomi::platform
