#include "base/text.h"

#include <algorithm>
#include <cstdint>

namespace zomi {
namespace {

bool beginsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// These capitals differ from their small letters in the last byte alone, so folding keeps every
// byte position.
unsigned char foldedByte(std::string_view text, std::size_t at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80)
        return byte >= 'A' && byte <= 'Z' ? byte + 0x20 : byte;

    const auto lead = at > 0 ? static_cast<unsigned char>(text[at - 1]) : 0;
    if (lead == 0xC3 && byte <= 0x9E && byte != 0x97) // À to Þ, but not ×
        return byte + 0x20;
    if (lead == 0xC5 && (byte == 0x92 || byte == 0xA0 || byte == 0xBD)) // Œ, Š, Ž
        return byte + 1;
    return byte;
}

} // namespace

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldedByte(a, i) != foldedByte(b, i))
            return false;
    return true;
}

bool containsNoCase(std::string_view text, std::string_view part) {
    return InStrLast(text, part) != 0;
}

bool startsWithNoCase(std::string_view text, std::string_view start) {
    return equalsNoCase(text.substr(0, start.size()), start);
}

bool endsWithNoCase(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && equalsNoCase(text.substr(text.size() - end.size()), end);
}

std::size_t hashNoCase(std::string_view text) {
    std::uint32_t hash = 2166136261U; // FNV-1a
    for (std::size_t i = 0; i < text.size(); ++i)
        hash = (hash ^ foldedByte(text, i)) * 16777619U;
    return hash;
}

std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), beginsCharacter));
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (beginsCharacter(text[i]) && count-- == 0)
            return text.substr(0, i);
    return text;
}

std::string_view withoutFirst(std::string_view text, std::size_t count) {
    return text.substr(firstCharacters(text, count).size());
}

std::string_view withoutLast(std::string_view text, std::size_t count) {
    for (; count > 0 && !text.empty(); text.remove_suffix(1))
        if (beginsCharacter(text.back()))
            --count;
    return text;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> items;
    for (auto end = text.find(separator); end != std::string_view::npos;
         end = text.find(separator)) {
        items.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    items.emplace_back(text);
    return items;
}

std::size_t InStrLast(std::string_view text, std::string_view part) {
    for (std::size_t at = text.size(); at-- > 0;)
        if (startsWithNoCase(text.substr(at), part))
            return characterCount(text.substr(0, at)) + 1;
    return 0;
}

std::string_view FileNameOnly(std::string_view path) {
    const auto separator = path.find_last_of("\\/");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

std::string displayName(std::string_view path) {
    const auto name = FileNameOnly(path);
    const auto stem = withoutLast(name, 3);
    return std::string(stem.ends_with('.') ? withoutLast(stem, 1) : name);
}

} // namespace zomi
