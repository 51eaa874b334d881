/*
 * Reads and writes lists of strings as whole files, converting from and to the code page that
 * Files reports.
 */
#include "platform/text_files.h"

#include "base/delimited.h"
#include "base/encoding.h"

namespace zomi::platform {

std::optional<std::vector<std::string>> readLines(Files& files, std::string_view path) {
    const auto bytes = files.read(path);
    if (!bytes)
        return std::nullopt;
    return splitLines(fromAnsi(*bytes, files.codePage()));
}

// Unlike readLines(), this does not tell an unreadable file from an empty one.
std::vector<std::string> readItems(Files& files, std::string_view path) {
    return splitItems(fromAnsi(files.read(path).value_or(""), files.codePage()));
}

bool writeLines(Files& files, std::string_view path, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines)
        bytes.append(toAnsi(line, files.codePage())).append("\r\n");
    // The last line ends in CR LF too, and no lines give an empty file.
    return files.replace(path, bytes);
}

} // namespace zomi::platform
