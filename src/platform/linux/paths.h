#pragma once

#include <string>
#include <string_view>

namespace zomi::platform {

/// Turns backslashes into slashes and matches each component without regard to case, so that a
/// folder made on Windows works unchanged. What does not exist is kept as given.
std::string resolvePath(std::string_view path);

} // namespace zomi::platform
