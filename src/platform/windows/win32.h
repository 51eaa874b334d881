#pragma once

#include "base/geometry.h"
#include "base/pixels.h"

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

// Between the core's types and the system's.

namespace zomi::platform::win32 {

std::wstring toWide(std::string_view text);
std::string fromWide(std::wstring_view text);

/// The library or program that this code is linked into.
HMODULE thisModule();

/// Its full path.
std::wstring modulePath();

/// Gives a handle back through the system's function for its kind.
template <auto release>
struct ReleasedBy {
    template <typename Handle>
    void operator()(Handle handle) const {
        release(handle);
    }
};

template <typename Handle, auto release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, ReleasedBy<release>>;

using KernelHandle = Owned<HANDLE, CloseHandle>;

template <typename Handle>
using GdiObject = Owned<Handle, DeleteObject>;

inline RECT toSystem(Rect area) {
    return {area.left, area.top, saturate(area.right()), saturate(area.bottom())};
}

inline Rect fromSystem(const RECT& area) {
    return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

inline COLORREF toSystem(Color color) {
    return RGB(color.red, color.green, color.blue);
}

/// Describes rows as a PixelBuffer holds them.
BITMAPINFO pixelLayout(Size size);

} // namespace zomi::platform::win32
