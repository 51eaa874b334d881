#pragma once

#include "platform/files.h"

#include <optional>
#include <string>
#include <vector>

// The library's text files are in the code page of the files, with CR LF, on every system.

namespace zomi::platform {

std::optional<std::vector<std::string>> readLines(Files& files, std::string_view path);

/// See splitItems(). A file that cannot be read has none.
std::vector<std::string> readItems(Files& files, std::string_view path);

/// Replaces the file whole or not at all.
[[nodiscard]] bool writeLines(Files& files, std::string_view path,
                              const std::vector<std::string>& lines);

} // namespace zomi::platform
