#pragma once

#include "platform/clock.h"

#include <vector>

namespace zomi::test {

/// Time passes only when a test says so, or when the code under test pauses.
struct FakeClock final : platform::Clock {
    platform::Milliseconds time = 1000;
    std::vector<platform::Milliseconds> pauses;
    float nextRandom = 0.5F;

    platform::Milliseconds now() override { return time; }
    float random() override { return nextRandom; }

    void sleep(platform::Milliseconds duration) override {
        pauses.push_back(duration);
        time += duration;
    }
};

} // namespace zomi::test
