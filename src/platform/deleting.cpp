#include "platform/deleting.h"

namespace zomi::platform {

void DeleteFileWait(Files& files, Clock& clock, std::string_view path) {
    constexpr Milliseconds kPatience = 800;
    const Milliseconds began = clock.now();
    while (files.exists(path) && !files.remove(path) && clock.now() - began <= kPatience)
        clock.sleep(1);
}

} // namespace zomi::platform
