#pragma once

#include <string>
#include <string_view>
#include <vector>

// The two ways in which text files are cut up. A line ends at CR, LF or CR LF; a line end at the
// very end of the text begins nothing new.

namespace zomi {

std::vector<std::string> splitLines(std::string_view text);

/// Items end at a comma or a line end and lose the blanks around them; an empty line is an empty
/// item. An item in double quotes may hold commas, and what follows its closing quote is dropped.
std::vector<std::string> splitItems(std::string_view text);

} // namespace zomi
