#pragma once

#include "platform/windows/win32.h"

#include "base/encoding.h"

#include <optional>

namespace zomi::platform::win32 {

/// The characters of a code page's upper half; nothing unless it has one byte for each character.
std::optional<CodePage> singleByteCodePage(UINT number);

/// The system's ANSI code page where it is a single-byte one; Windows-1252 otherwise.
CodePage codePageOfFiles();

} // namespace zomi::platform::win32
