/*
 * Runs outside programs for the benchmarks. One function spawns a program and waits for its exit,
 * and the other repeats that as a benchmark loop that ends at the first failure.
 */
#include "figures.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zomi::bench {

bool run(const Command& command) {
    std::vector<char*> arguments;
    for (const std::string& word : command)
        arguments.push_back(const_cast<char*>(word.c_str()));
    // The argument list has to end with a null pointer; the other pointers borrow from command.
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int output : {STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&actions, output, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const bool started =
        posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);

    int status = 0;
    // The status is zero after a normal exit with code 0 alone, so a signal counts as a failure
    // too.
    return started && waitpid(child, &status, 0) == child && status == 0;
}

void repeat(benchmark::State& state, const Command& command) {
    for ([[maybe_unused]] auto turn : state) {
        if (!run(command)) {
            state.SkipWithError((command.front() + " failed").c_str());
            break;
        }
    }
}

} // namespace zomi::bench
