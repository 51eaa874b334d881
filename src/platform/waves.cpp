#include "platform/waves.h"

#include <algorithm>
#include <cmath>

namespace zomi::platform {

bool WaveFiles::isReadable(const WaveFormat& format) {
    return format.channels >= 1 && format.channels <= 2 && format.rate >= kLowestRate &&
           format.rate <= kHighestRate && format.frames >= 0 &&
           format.frames <= kMostSamples / format.channels;
}

void WaveFiles::tame(std::span<float> samples) {
    // Float files may exceed full scale, but not so far that sums of samples overflow.
    constexpr float kLoudest = 16;
    for (float& sample : samples)
        sample = std::isfinite(sample) ? std::clamp(sample, -kLoudest, kLoudest) : 0;
}

} // namespace zomi::platform
