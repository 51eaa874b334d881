#pragma once

#include "base/geometry.h"

#include <string>
#include <vector>

#include <sys/types.h>

namespace zomi::test {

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

/// An X server of this process's own, without a window manager; DISPLAY names it.
class VirtualDisplay {
public:
    /// Qt stays with the first display it meets, so there is one for the life of the process and
    /// only the first call's size counts. Throws when Xvfb does not come up.
    static void start(Size screen = {1280, 1024});
};

} // namespace zomi::test
