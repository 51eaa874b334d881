/*
 * Copies the text in one pass, turning control characters into blanks and breaking up what grows
 * too long, with one counter for the bytes of the current word and one for dots.
 */
#include "platform/linux/speakable.h"

namespace zomi::platform {
namespace {

constexpr int kMostBytesInWord = 64;
constexpr int kMostDotsInAbbreviation = 12;

bool isPlainLetter(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

} // namespace

std::string speakable(std::string_view text) {
    std::string result;
    int wordBytes = 0;
    int dots = 0;
    const auto endWord = [&](char blank) {
        if (dots >= kMostDotsInAbbreviation) {
            result += "\n\n"; // Punctuation would not always end the clause.
            dots = 0;
        }
        result += blank;
        wordBytes = 0;
    };

    for (const char byte : text) {
        if (static_cast<unsigned char>(byte) <= ' ') {
            endWord(byte == '\n' ? byte : ' ');
            continue;
        }
        // UTF-8 continuation bytes start no character, so a long word is not split inside one.
        const bool beginsCharacter = (byte & 0xC0) != 0x80;
        if (wordBytes >= kMostBytesInWord && beginsCharacter)
            endWord(' ');
        // Dots add up across words until two plain letters stand side by side, as in an ordinary
        // word.
        if (byte == '.')
            ++dots;
        else if (wordBytes > 0 && isPlainLetter(byte) && isPlainLetter(result.back()))
            dots = 0;
        result += byte;
        ++wordBytes;
    }
    return result;
}

} // namespace zomi::platform
