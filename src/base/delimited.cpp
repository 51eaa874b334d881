/*
 * Both splitters eat a view from the front with takeUntil until nothing is left, which is why
 * empty text gives an empty list.
 */
#include "base/delimited.h"

#include "base/text.h"

#include <algorithm>

namespace zomi {
namespace {

/// Takes everything before the first of the delimiters off the text, and the delimiter with it.
std::string_view takeUntil(std::string_view& text, std::string_view delimiters) {
    const auto item = text.substr(0, text.find_first_of(delimiters));
    text.remove_prefix(item.size());
    // CR LF counts as one delimiter; taken singly, it would add an empty line after each real one.
    if (!text.empty())
        text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
    return item;
}

} // namespace

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty())
        lines.emplace_back(takeUntil(text, "\r\n"));
    return lines;
}

std::vector<std::string> splitItems(std::string_view text) {
    std::vector<std::string> items;
    while (!text.empty()) {
        // If only blanks remain, the search gives npos, which min() cuts to the length.
        text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
        if (text.starts_with('"')) {
            text.remove_prefix(1);
            items.emplace_back(takeUntil(text, "\""));
            // For `"a,b" x, c` this drops ` x` and the comma, leaving ` c` for the next round.
            takeUntil(text, ",\r\n");
        } else {
            items.emplace_back(trimmed(takeUntil(text, ",\r\n")));
        }
    }
    return items;
}

} // namespace zomi
