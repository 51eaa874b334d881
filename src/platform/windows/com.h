#pragma once

#include "platform/windows/win32.h"

#include <objbase.h>
#include <oleauto.h>
#include <wrl/client.h>

namespace zomi::platform::win32 {

using Microsoft::WRL::ComPtr;

using Bstr = Owned<BSTR, SysFreeString>;

inline Bstr toBstr(std::wstring_view text) {
    return Bstr(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())));
}

inline std::string fromBstr(const Bstr& text) {
    return fromWide({text.get(), SysStringLen(text.get())});
}

/// Makes COM usable on this thread for as long as it lives. A host that has loaded us by path need
/// not have done so, and one that has keeps the apartment it chose.
class Apartment {
public:
    Apartment() : entered_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}

    ~Apartment() {
        if (entered_)
            CoUninitialize();
    }

    Apartment(const Apartment&) = delete;
    Apartment& operator=(const Apartment&) = delete;

private:
    bool entered_;
};

/// Null when the class is not installed.
template <typename Object>
ComPtr<Object> createObject(const CLSID& classId, const IID& interfaceId = __uuidof(Object)) {
    ComPtr<Object> object;
    CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, interfaceId,
                     reinterpret_cast<void**>(object.GetAddressOf()));
    return object;
}

} // namespace zomi::platform::win32
