/*
 * Converts text between the core's strings and the system's wide ones, and tells where this module
 * is and how pixels are laid out.
 */
#include "platform/windows/win32.h"

#include "base/encoding.h"

namespace zomi::platform::win32 {

std::wstring toWide(std::string_view text) {
    // On Windows a wchar_t is one UTF-16 unit, so units are copied unchanged, surrogate pairs
    // included.
    const std::u16string units = toUtf16(text);
    return {units.begin(), units.end()};
}

std::string fromWide(std::wstring_view text) {
    return fromUtf16(std::u16string(text.begin(), text.end()));
}

HMODULE thisModule() {
    // Any address inside the module identifies it, also when it is a DLL. The reference count is
    // unchanged, so callers must not free the result.
    static constexpr wchar_t kInsideTheModule = 0;
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                           GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       &kInsideTheModule, &module);
    return module;
}

std::wstring modulePath() {
    constexpr DWORD kLongestPath = 32768;
    std::wstring path(kLongestPath, L'\0');
    // The returned length cuts off the unused rest; a failure returns 0 and gives an empty path.
    path.resize(GetModuleFileNameW(thisModule(), path.data(), kLongestPath));
    return path;
}

BITMAPINFO pixelLayout(Size size) {
    // A negative height puts the top row first.
    return {.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                          .biWidth = size.width,
                          .biHeight = -size.height,
                          .biPlanes = 1,
                          .biBitCount = 32,
                          .biCompression = BI_RGB}};
}

} // namespace zomi::platform::win32
