#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// All text is UTF-8. Lengths and positions count characters. Comparing without case covers the
// letters of Windows-1252 and does not depend on the locale.

namespace zomi {

bool equalsNoCase(std::string_view a, std::string_view b);
bool containsNoCase(std::string_view text, std::string_view part);
bool startsWithNoCase(std::string_view text, std::string_view start);
bool endsWithNoCase(std::string_view text, std::string_view end);

/// Equal for texts that equalsNoCase() finds equal.
std::size_t hashNoCase(std::string_view text);

std::size_t characterCount(std::string_view text);

/// A count beyond the text's length gives the whole text.
std::string_view firstCharacters(std::string_view text, std::size_t count);

/// A count beyond the text's length gives the empty text.
std::string_view withoutFirst(std::string_view text, std::size_t count);
std::string_view withoutLast(std::string_view text, std::size_t count);

/// Without blanks and tabs at either end.
std::string_view trimmed(std::string_view text);

/// Every separator ends an item; the rest is the last item, also when it is empty.
std::vector<std::string> split(std::string_view text, std::string_view separator);

/// Where the last occurrence of part begins, counted from 1 and ignoring case; 0 for none.
std::size_t InStrLast(std::string_view text, std::string_view part);

/// What follows the last backslash or slash.
std::string_view FileNameOnly(std::string_view path);

/// The file name as a caption shows it: without folder and without a three-letter extension.
std::string displayName(std::string_view path);

} // namespace zomi
