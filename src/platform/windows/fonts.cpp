#include "platform/windows/fonts.h"

namespace zomi::platform::win32 {

Long screenDotsPerInch() {
    const HDC screen = GetDC(nullptr);
    if (!screen)
        return USER_DEFAULT_SCREEN_DPI;
    const int dots = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dots;
}

GdiObject<HFONT> createFont(const Font& font) {
    const Long points = Font::isValidSize(font.size) ? font.size : Font{}.size;
    // A negative height is that of the letters, without the leading above them.
    LOGFONTW wanted{.lfHeight = -fontPixels(points, screenDotsPerInch()),
                    .lfWeight = font.bold ? FW_BOLD : FW_NORMAL,
                    .lfCharSet = DEFAULT_CHARSET,
                    .lfPitchAndFamily = FF_SWISS};
    toWide(font.name).copy(wanted.lfFaceName, LF_FACESIZE - 1);
    return GdiObject<HFONT>(CreateFontIndirectW(&wanted));
}

} // namespace zomi::platform::win32
