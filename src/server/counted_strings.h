#pragma once

#include "base/encoding.h"
#include "zomi/com.h"

#include <new>

namespace zomi::server {

inline std::string textOf(const OLECHAR* string) {
    return fromUtf16(com::unitsOf(string));
}

/// The caller frees it.
inline BSTR makeString(std::string_view text) {
    const std::u16string units = toUtf16(text);
    BSTR string = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(units.data()),
                                    static_cast<UINT>(units.size()));
    if (!string)
        throw std::bad_alloc();
    return string;
}

/// A string that holds the text already stays where it is.
inline void rewrite(BSTR& string, std::string_view text) {
    if (textOf(string) != text)
        SysFreeString(std::exchange(string, makeString(text)));
}

} // namespace zomi::server
