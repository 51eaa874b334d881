#pragma once

#include <string>
#include <string_view>

// Between the core's UTF-8, the Windows-1252 of files and the UTF-16 of the host interface.
// Malformed input becomes U+FFFD; a character that Windows-1252 lacks becomes "?".

namespace zomi {

std::string fromAnsi(std::string_view bytes);
std::string toAnsi(std::string_view text);

std::string fromUtf16(std::u16string_view units);
std::u16string toUtf16(std::string_view text);

} // namespace zomi
