#pragma once

#include <array>
#include <string>
#include <string_view>

// Between the core's UTF-8, the single-byte code page of files and the UTF-16 of the host
// interface. Malformed input becomes U+FFFD; a character that the code page lacks becomes "?".

namespace zomi {

/// A code page of one byte per character whose lower half is ASCII: the characters of the bytes
/// 0x80 to 0xFF. The system decides which one its files use; Windows-1252 is the one everywhere
/// else, and the one that files of both systems share.
struct CodePage {
    std::array<char32_t, 0x80> upperHalf;

    bool operator==(const CodePage&) const = default;
};

const CodePage& windows1252();

std::string fromAnsi(std::string_view bytes, const CodePage& page = windows1252());
std::string toAnsi(std::string_view text, const CodePage& page = windows1252());

std::string fromUtf16(std::u16string_view units);
std::u16string toUtf16(std::string_view text);

} // namespace zomi
