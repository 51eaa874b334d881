#pragma once

#include "support/eventually.h"

#include <gtest/gtest.h>

#include <clocale>
#include <csignal>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace zomi::test {

/// What a guest in a process must leave as it found it, in a form that shows what differs.
inline std::string processState() {
    std::string state = std::setlocale(LC_ALL, nullptr);
    for (const std::string list : {"task", "fd"}) {
        const std::filesystem::directory_iterator entries("/proc/self/" + list);
        state += ", " + list + " " + std::to_string(std::distance(entries, {}));
    }
    for (int number = 1; number < SIGSYS; ++number)
        if (struct sigaction action{};
            sigaction(number, nullptr, &action) == 0 && action.sa_handler != SIG_DFL)
            state += ", signal " + std::to_string(number);
    return state;
}

/// Expects the process to be the same at the end of a scope as at its start.
class NoTrace {
public:
    NoTrace() {
        // The thread sanitizer starts a thread of its own along with the first of ours.
        pid_t first = 0;
        std::thread([&] { first = gettid(); }).join();
        const std::string task = "/proc/self/task/" + std::to_string(first);
        EXPECT_TRUE(eventually([&] { return !std::filesystem::exists(task); }));
        before_ = processState();
    }

    /// A thread stays listed for a moment after it was joined.
    ~NoTrace() {
        EXPECT_TRUE(eventually([&] { return processState() == before_; }, std::chrono::seconds(10)))
            << before_ << " became " << processState();
    }

private:
    std::string before_;
};

} // namespace zomi::test
