#include "platform/steady_clock.h"

#include <chrono>
#include <random>
#include <thread>

namespace zomi::platform {
namespace {

class SteadyClock final : public Clock {
public:
    Milliseconds now() override {
        const auto elapsed = std::chrono::steady_clock::now().time_since_epoch();
        return static_cast<Milliseconds>(elapsed / std::chrono::milliseconds(1));
    }

    void sleep(Milliseconds duration) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(duration));
    }

    // Only as many bits as a float holds: more could round up to 1.
    float random() override { return static_cast<float>(generator_() >> 8) * 0x1p-24F; }

private:
    std::mt19937 generator_{std::random_device{}()};
};

} // namespace

std::unique_ptr<Clock> createSteadyClock() {
    return std::make_unique<SteadyClock>();
}

} // namespace zomi::platform
