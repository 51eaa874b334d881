#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace zomi::test {

/// Starts a program, with its output discarded, that ends with our process at the latest.
pid_t spawn(std::vector<std::string> command);

/// Runs a program to its end, with its output discarded. Whether it ended with success.
bool run(std::vector<std::string> command);

/// Makes root the account of that user, group and further groups for good, so it is for a forked
/// process.
void becomeAccount(uid_t user, gid_t group, const std::vector<gid_t>& groups = {});

/// Makes root an ordinary user for good, so it is for a forked process.
void dropPrivileges();

/// A program that ends with this object, or with our process however that ends.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command);
    ~ChildProcess();

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

private:
    pid_t id_;
};

} // namespace zomi::test
