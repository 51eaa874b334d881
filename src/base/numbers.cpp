#include "base/numbers.h"

#include "base/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace zomi {
namespace {

constexpr Long kLowest = std::numeric_limits<Long>::min();
constexpr Long kHighest = std::numeric_limits<Long>::max();

template <typename Number, typename... Options>
std::optional<Number> parseWhole(std::string_view text, Options... options) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, options...);
    if (result.ec != std::errc{} || result.ptr != end)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<Long> narrow(Wide value) {
    if (value < kLowest || value > kHighest)
        return std::nullopt;
    return static_cast<Long>(value);
}

Long saturate(Wide value) {
    return static_cast<Long>(std::clamp<Wide>(value, kLowest, kHighest));
}

double roundHalfEven(double value) {
    // remainder() always rounds to even, whatever rounding mode the host has set.
    return value - std::remainder(value, 1.0);
}

std::optional<Long> roundToLong(double value) {
    return floorToLong(roundHalfEven(value));
}

std::optional<Long> floorToLong(double value) {
    const double whole = std::floor(value);
    if (!(whole >= kLowest && whole <= kHighest))
        return std::nullopt;
    return static_cast<Long>(whole);
}

std::optional<double> toDouble(std::string_view text) {
    text = trimmed(text);
    if (equalsNoCase(text.substr(0, 2), "&H")) {
        const auto bits = fromHex(text.substr(2));
        return bits ? std::optional<double>(static_cast<Long>(*bits)) : std::nullopt;
    }
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    const auto value = parseWhole<double>(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<Long> toLong(std::string_view text) {
    const auto value = toDouble(text);
    return value ? roundToLong(*value) : std::nullopt;
}

std::optional<Long> fromDecimal(std::string_view text) {
    return parseWhole<Long>(text);
}

std::optional<std::uint32_t> fromHex(std::string_view digits) {
    if (digits.size() > 8)
        return std::nullopt;
    return parseWhole<std::uint32_t>(digits, 16);
}

} // namespace zomi
