#include "support/linux/virtual_display.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zomi::test {
namespace {

pid_t spawn(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const pid_t id = fork();
    if (id < 0)
        throw std::runtime_error("cannot start " + command.front());
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        execvp(arguments.front(), arguments.data());
        _exit(127);
    }
    return id;
}

/// Xvfb picks a free display number and writes it to a pipe once it takes connections.
std::string startServer(Size screen) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        throw std::runtime_error("no pipe for Xvfb");
    spawn({"Xvfb", "-displayfd", std::to_string(ends[1]), "-noreset", "-nolisten", "tcp", "-screen",
           "0", std::to_string(screen.width) + "x" + std::to_string(screen.height) + "x24"});
    close(ends[1]);

    std::string number;
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';)
        number += digit;
    close(ends[0]);
    if (number.empty())
        throw std::runtime_error("Xvfb did not start");
    return ":" + number;
}

} // namespace

ChildProcess::ChildProcess(std::vector<std::string> command) : id_(spawn(std::move(command))) {}

ChildProcess::~ChildProcess() {
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
}

void VirtualDisplay::start(Size screen) {
    static const std::string name = startServer(screen);
    setenv("DISPLAY", name.c_str(), 1);
}

} // namespace zomi::test
