#pragma once

#include "platform/windows/window_system.h"

namespace zomi::platform::win32 {

/// Null when the system refuses.
std::unique_ptr<Frame> createFrame(std::shared_ptr<WindowSystem> system);

} // namespace zomi::platform::win32
