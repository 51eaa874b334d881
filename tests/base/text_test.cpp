/*
 * Covers names, character positions, encodings and the splitting of delimited text. Text is UTF-8
 * throughout, so the cases use umlauts to tell characters from bytes.
 */
#include "base/delimited.h"
#include "base/encoding.h"
#include "base/keyed_list.h"
#include "base/text.h"

#include <gmock/gmock.h>

namespace zomi {
namespace {

using testing::ElementsAre;

TEST(Text, NamesCompareWithoutCaseUmlautsToo) {
    NameMap<int> names;
    EXPECT_TRUE(names.add("Matrixänderung", 1));
    EXPECT_FALSE(names.add("MATRIXÄNDERUNG", 2));
    ASSERT_TRUE(names.KeyExists("matrixÄnderung"));
    EXPECT_EQ(*names.find("matrixÄnderung"), 1);
    EXPECT_FALSE(names.KeyExists("Matrixanderung"));
    // These two signs lie as far apart in Latin-1 as a capital and its small letter, but are no
    // such pair.
    EXPECT_FALSE(equalsNoCase("×", "÷"));
}

TEST(Text, PositionsCountCharacters) {
    // Positions start at 1 and 0 means not found. The second backslash is the fourth character,
    // though it lies at a later byte.
    EXPECT_EQ(InStrLast("ä\\ö\\ü", "\\"), 4U);
    EXPECT_EQ(InStrLast("aaaa", "AA"), 3U);
    EXPECT_EQ(InStrLast("", "a"), 0U);
    EXPECT_EQ(withoutLast("größe", 2), "grö");
    EXPECT_EQ(withoutFirst("äöü", 2), "ü");
}

TEST(Text, DisplayNamesLoseFolderAndThreeLetterExtension) {
    // The extension is measured in characters, so ".äöü" goes although it has more than three
    // bytes, while ".aiff" stays.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\samples/drum.wav", "drum"},
        {"a/b\\loop.aiff", "loop.aiff"},
        {"a.b", "a.b"},
        {".wav", ""},
        {"folder\\", ""},
        {"x.äöü", "x"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(displayName(path), expected);
}

TEST(Encoding, EveryAnsiByteSurvivesARoundTrip) {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    EXPECT_EQ(toAnsi(fromAnsi(bytes)), bytes);
    EXPECT_EQ(fromAnsi("\x80\xE4\xB0\x9F"), "€ä°Ÿ");
    EXPECT_EQ(toAnsi("a→b"), "a?b");
}

TEST(Encoding, FollowsTheCodePageItIsGiven) {
    CodePage page = windows1252();
    // Byte 0xE4 now means д, so ä has no byte left and turns into a question mark.
    page.upperHalf[0xE4 - 0x80] = U'д';
    EXPECT_EQ(toAnsi("дä€", page), "\xE4?\x80");
    EXPECT_EQ(fromAnsi("\xE4\x80", page), "д€");
}

TEST(Encoding, Utf16KeepsPairsAndReplacesWhatIsMalformed) {
    EXPECT_EQ(toUtf16("ä€🎵"), u"ä€🎵");
    EXPECT_EQ(fromUtf16(u"ä€🎵"), "ä€🎵");
    // Half a surrogate pair becomes one replacement character and the letter after it survives.
    EXPECT_EQ(fromUtf16(std::u16string{0xD800, u'a'}), "\uFFFDa");
    EXPECT_EQ(toUtf16("\xE2\x82"), u"\uFFFD");
}

TEST(Delimited, ItemsEndAtCommasAndLineEndsUnlessQuoted) {
    // A blank line counts as an empty item, text between a closing quote and the next separator is
    // dropped, and the final line end adds nothing.
    EXPECT_THAT(splitItems("Kick, Snare \r\n\r\n \"Loop, slow\" x\nlast\r"),
                ElementsAre("Kick", "Snare", "", "Loop, slow", "last"));
    EXPECT_THAT(splitItems("\"open"), ElementsAre("open"));
    // Lines, unlike items, pay no heed to commas or quotes.
    EXPECT_THAT(splitLines("a,\"b\r\n\r\nc\rd\n"), ElementsAre("a,\"b", "", "c", "d"));
}

} // namespace
} // namespace zomi
