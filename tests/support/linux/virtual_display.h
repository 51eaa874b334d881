#pragma once

#include "base/geometry.h"
#include "support/linux/child_process.h"

namespace zomi::test {

/// An X server of this process's own, without a window manager; DISPLAY names it.
class VirtualDisplay {
public:
    /// Qt stays with the first display it meets, so there is one for the life of the process and
    /// only the first call's size counts. Throws when Xvfb does not come up.
    static void start(Size screen = {1280, 1024});
};

} // namespace zomi::test
