#pragma once

#include "platform/text_painter.h"
#include "platform/windows/win32.h"

namespace zomi::platform::win32 {

Long screenDotsPerInch();

GdiObject<HFONT> createFont(const Font& font);

} // namespace zomi::platform::win32
