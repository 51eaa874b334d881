#pragma once

#include <chrono>
#include <thread>

namespace zomi::test {

/// Polls until done() holds; false when the patience runs out first.
template <typename Condition>
[[nodiscard]] bool eventually(Condition done,
                              std::chrono::seconds patience = std::chrono::seconds(60)) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

} // namespace zomi::test
