#include "platform/text_files.h"

#include "base/delimited.h"
#include "base/encoding.h"

namespace zomi::platform {

std::optional<std::vector<std::string>> readLines(Files& files, std::string_view path) {
    const auto bytes = files.read(path);
    if (!bytes)
        return std::nullopt;
    return splitLines(fromAnsi(*bytes));
}

std::vector<std::string> readItems(Files& files, std::string_view path) {
    return splitItems(fromAnsi(files.read(path).value_or("")));
}

bool writeLines(Files& files, std::string_view path, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines)
        bytes.append(toAnsi(line)).append("\r\n");
    return files.replace(path, bytes);
}

} // namespace zomi::platform
