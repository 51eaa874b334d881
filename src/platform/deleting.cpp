#include "platform/deleting.h"

namespace zomi::platform {

void DeleteFileWait(Files& files, Clock& clock, std::string_view path) {
    constexpr Milliseconds kPatience = 800;
    const Milliseconds began = clock.now();
    // A deleted file that another program holds open keeps its name until that program lets go, so
    // success is told by the name alone.
    while (files.isListed(path) && clock.now() - began <= kPatience) {
        files.remove(path);
        clock.sleep(1);
    }
}

} // namespace zomi::platform
