#pragma once

#include <string>
#include <string_view>

namespace zomi::platform {

/// An XML file's text in UTF-8, without a byte-order mark. Its declaration stays as it is, so the
/// parser must be told to ignore the encoding named there.
std::string decodeXml(std::string_view bytes);

} // namespace zomi::platform
