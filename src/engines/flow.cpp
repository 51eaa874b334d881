/*
 * Copies flows to and from bytes in one block, relying on the memory layout that the assertion
 * pins down.
 */
#include "engines/flow.h"

#include <bit>
#include <cstring>

namespace zomi::engines {

static_assert(std::endian::native == std::endian::little && sizeof(FlowPoint) == kFlowPointBytes,
              "points are copied as they lie in memory");

Flow decodeFlow(std::string_view bytes) {
    // The division drops an incomplete last point: 20 bytes give two points.
    Flow flow(bytes.size() / kFlowPointBytes);
    if (!flow.empty())
        std::memcpy(flow.data(), bytes.data(), flow.size() * kFlowPointBytes);
    return flow;
}

std::string encodeFlow(const Flow& flow) {
    const auto* bytes = reinterpret_cast<const char*>(flow.data());
    return {bytes, bytes + flow.size() * kFlowPointBytes};
}

} // namespace zomi::engines
