#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zomi {

/// The whole number of descriptions, files and the host interface.
using Long = std::int32_t;

/// Room for sums and products of Longs; narrow() brings the result back.
using Wide = std::int64_t;

/// Nothing when the value does not fit.
std::optional<Long> narrow(Wide value);

/// The nearest Long that is in range.
Long saturate(Wide value);

/// The nearest whole number; halves go to the even neighbour.
double roundHalfEven(double value);

/// roundHalfEven() as a Long. Nothing for a value that is not finite or does not fit.
std::optional<Long> roundToLong(double value);

/// Rounds toward minus infinity, and fails like roundToLong().
std::optional<Long> floorToLong(double value);

/// Decimal text with a point, or hexadecimal digits behind "&H"; blanks around it are allowed.
std::optional<double> toDouble(std::string_view text);

/// toDouble(), then roundToLong().
std::optional<Long> toLong(std::string_view text);

/// Decimal digits with an optional minus sign, and nothing around them.
std::optional<Long> fromDecimal(std::string_view text);

/// One to eight hexadecimal digits and nothing else.
std::optional<std::uint32_t> fromHex(std::string_view digits);

/// Stores a result if there is one, and otherwise leaves the target as it was.
template <typename Target, typename Value>
void assignIfAny(Target& target, const std::optional<Value>& value) {
    if (value)
        target = *value;
}

} // namespace zomi
