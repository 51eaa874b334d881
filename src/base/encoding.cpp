/*
 * Every conversion goes through single code points. takeUtf8 removes one from the front of a view
 * and appendUtf8 writes one, so the handling of malformed UTF-8 sits in one place. A code page is
 * read by index in fromAnsi and searched backwards, from character to byte, in toAnsi.
 */
#include "base/encoding.h"

namespace zomi {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Windows-1252 is Latin-1 except for the bytes 0x80 to 0x9F. The five unassigned ones stand for
// themselves, so any file survives being read and written back.
constexpr std::u32string_view kAnsi80 = U"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(kAnsi80.size() == 0x20);

constexpr CodePage kWindows1252 = [] {
    CodePage page{};
    for (std::size_t i = 0; i < page.upperHalf.size(); ++i)
        page.upperHalf[i] = i < kAnsi80.size() ? kAnsi80[i] : static_cast<char32_t>(0x80 + i);
    return page;
}();

bool isSurrogate(char32_t code) {
    return code >= 0xD800 && code <= 0xDFFF;
}

void appendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
        return;
    }
    const int trailing = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // The shifted constant supplies the length marker, and the cast keeps only the low byte.
    // U+20AC has two trailing bytes: 0xE0 | 0x2 gives 0xE2, then the loop adds 0x82 and 0xAC.
    text += static_cast<char>((0xFF80U >> trailing) | (code >> (6 * trailing)));
    for (int shift = 6 * (trailing - 1); shift >= 0; shift -= 6)
        text += static_cast<char>(0x80 | ((code >> shift) & 0x3F));
}

char32_t takeUtf8(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    // Bytes 0x80 to 0xBF cannot lead, 0xC0 and 0xC1 could only begin overlong forms, and anything
    // above 0xF4 would pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4)
        return kReplacement;

    const int trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t code = lead & (0x3FU >> trailing);
    for (int i = 0; i < trailing; ++i) {
        // The byte that breaks the sequence stays in the text and is read afresh, so 0xE2 followed
        // by "A" gives U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kReplacement;
        code = (code << 6) | (text.front() & 0x3FU);
        text.remove_prefix(1);
    }
    // The smallest code for each number of trailing bytes, to reject overlong forms: 0xE0 0x80
    // 0x80 decodes to 0, below 0x800.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    const bool valid = code >= kSmallest[trailing] && code <= 0x10FFFF && !isSurrogate(code);
    return valid ? code : kReplacement;
}

} // namespace

const CodePage& windows1252() {
    return kWindows1252;
}

std::string fromAnsi(std::string_view bytes, const CodePage& page) {
    std::string text;
    text.reserve(bytes.size());
    for (const unsigned char byte : bytes)
        appendUtf8(text, byte < 0x80 ? byte : page.upperHalf[byte - 0x80]);
    return text;
}

std::string toAnsi(std::string_view text, const CodePage& page) {
    const std::u32string_view upperHalf(page.upperHalf.data(), page.upperHalf.size());
    std::string bytes;
    bytes.reserve(text.size());
    while (!text.empty()) {
        const char32_t code = takeUtf8(text);
        if (code < 0x80)
            bytes += static_cast<char>(code);
        else if (const auto at = upperHalf.find(code); at != std::u32string_view::npos)
            bytes += static_cast<char>(0x80 + at);
        else
            bytes += '?';
    }
    return bytes;
}

std::string fromUtf16(std::u16string_view units) {
    std::string text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        // 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. A surrogate without its partner
        // is replaced alone, and the unit after it is still read.
        if ((code & 0xFC00) == 0xD800 && i + 1 < units.size() && (units[i + 1] & 0xFC00) == 0xDC00)
            code = 0x10000 + ((code & 0x3FF) << 10) + (units[++i] & 0x3FFU);
        appendUtf8(text, isSurrogate(code) ? kReplacement : code);
    }
    return text;
}

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    while (!text.empty()) {
        const char32_t code = takeUtf8(text);
        if (code < 0x10000) {
            units += static_cast<char16_t>(code);
        } else {
            units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            // The low ten bits need no subtraction, because 0x10000 has none of them set.
            units += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        }
    }
    return units;
}

} // namespace zomi
