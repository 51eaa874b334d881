#pragma once

#include "platform/clock.h"
#include "platform/files.h"

namespace zomi::platform {

/// Deletes a file that another program may still be letting go of, and returns once its name is
/// free. Gives up after 800 ms.
void DeleteFileWait(Files& files, Clock& clock, std::string_view path);

} // namespace zomi::platform
