#pragma once

#include "base/numbers.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zomi::engines {

struct FlowPoint {
    /// In milliseconds.
    Long Time = 0;
    /// Milliseconds of wave at mouse speed 1000, counted from the needle.
    float Position = 0;

    bool operator==(const FlowPoint&) const = default;
};

/// A scratch movement. Its file is the bare points, little-endian.
using Flow = std::vector<FlowPoint>;

constexpr std::size_t kFlowPointBytes = 8;

/// Every whole point as it stands, whether it makes sense or not.
Flow decodeFlow(std::string_view bytes);

std::string encodeFlow(const Flow& flow);

/// The milliseconds of wave that one unit of Position stands for.
constexpr double waveMsPerPosition(Long mouseSpeed) {
    return mouseSpeed / 1000.0;
}

} // namespace zomi::engines
