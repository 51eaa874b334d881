/*
 * Pins down how numbers and text become a Long, with an empty result for whatever does not fit.
 */
#include "base/numbers.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

namespace zomi {
namespace {

TEST(Numbers, HalvesRoundToEvenInEveryRoundingMode) {
    // 2147483647.5 would round to 2147483648, one too many, while -2147483648.5 rounds to the even
    // -2147483648, which still fits.
    const std::pair<double, std::optional<Long>> cases[] = {
        {2.5, 2},  {3.5, 4},           {-0.5, 0},          {-1.5, -2},
        {2.51, 3}, {2147483647.5, {}}, {std::nan(""), {}}, {-2147483648.5, -2147483647 - 1},
    };
    // FE_TONEAREST comes last so that later tests run in the usual mode.
    for (const int mode : {FE_UPWARD, FE_TOWARDZERO, FE_TONEAREST}) {
        std::fesetround(mode);
        for (const auto& [value, expected] : cases)
            EXPECT_EQ(roundToLong(value), expected) << value;
    }
}

TEST(Numbers, TextConvertsOnlyWhenAllOfItIsANumberInRange) {
    // Hexadecimal text fills 32 bits with sign, so &H80000005 is negative; a ninth digit is
    // refused.
    const std::pair<const char*, std::optional<Long>> cases[] = {
        {" 12 ", 12},
        {"+7", 7},
        {"-2.5", -2},
        {"1e3", 1000},
        {"050", 50},
        {"&HFF", 255},
        {"", {}},
        {"12px", {}},
        {"1,5", {}},
        {"+-1", {}},
        {"&h", {}},
        {"inf", {}},
        {"nan", {}},
        {"2147483648", {}},
        {"&H80000005", -2147483643},
        {"&H123456789", {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(toLong(text), expected) << text;
}

} // namespace
} // namespace zomi
