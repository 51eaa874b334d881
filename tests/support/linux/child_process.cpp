#include "support/linux/child_process.h"

#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <grp.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zomi::test {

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

bool run(std::vector<std::string> command) {
    int status = 0;
    return waitpid(spawn(std::move(command)), &status, 0) > 0 && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

void becomeAccount(uid_t user, gid_t group, const std::vector<gid_t>& groups) {
    if (setgroups(groups.size(), groups.data()) != 0 || setgid(group) != 0 || setuid(user) != 0)
        throw std::runtime_error("cannot become another account");
}

void dropPrivileges() {
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0)
        becomeAccount(kNobody, kNobody);
}

ChildProcess::ChildProcess(std::vector<std::string> command) : id_(spawn(std::move(command))) {}

ChildProcess::~ChildProcess() {
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
}

} // namespace zomi::test
