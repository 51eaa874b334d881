#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zomi::platform::win32 {

/// What the system's parser may see of a document: its tags down to XmlParser::kDeepestNesting, and
/// the text between them. Nothing when some markup is left open.
///
/// The parser's own switches would refuse the whole document for a DTD or for its depth, and not
/// every version of it has them. Without the DTD there is no entity to expand or to fetch.
std::optional<std::string> screenXml(std::string_view text);

} // namespace zomi::platform::win32
