#include "server/windows/registration.h"

#include "platform/windows/win32.h"
#include "server/windows/embedded_library.h"

#include <shlwapi.h>

#include <array>

namespace zomi::server {
namespace {

constexpr wchar_t kProgramId[] = L"Zomi_m02.Zomi_main";

std::wstring textOf(const GUID& id) {
    std::array<wchar_t, 40> text{};
    StringFromGUID2(id, text.data(), text.size());
    return text.data();
}

std::wstring classKey() {
    return L"CLSID\\" + textOf(CLSID_Zomi_main);
}

HRESULT writeClassKeys() {
    struct Entry {
        std::wstring key;
        std::wstring value;
        const wchar_t* name = nullptr;
    };
    const Entry entries[] = {
        {classKey(), kProgramId},
        {classKey() + L"\\InprocServer32", platform::win32::modulePath()},
        {classKey() + L"\\InprocServer32", L"Apartment", L"ThreadingModel"},
        {classKey() + L"\\ProgID", kProgramId},
        {classKey() + L"\\Programmable", L""},
        {classKey() + L"\\TypeLib", textOf(LIBID_Zomi_m02)},
        {kProgramId, kProgramId},
        {std::wstring(kProgramId) + L"\\CLSID", textOf(CLSID_Zomi_main)},
    };
    for (const auto& [key, value, name] : entries)
        if (SHSetValueW(HKEY_CLASSES_ROOT, key.c_str(), name, REG_SZ, value.c_str(),
                        static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))) != ERROR_SUCCESS)
            return SELFREG_E_CLASS;
    return S_OK;
}

bool removeKey(const std::wstring& key) {
    const LSTATUS status = SHDeleteKeyW(HKEY_CLASSES_ROOT, key.c_str());
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

void unregisterTypeLibrary() {
    const auto library = embeddedLibrary();
    TLIBATTR* about = nullptr;
    if (!library || FAILED(library->GetLibAttr(&about)))
        return;
    // It fails when the library is not registered, which is what we want in the end.
    UnRegisterTypeLib(about->guid, about->wMajorVerNum, about->wMinorVerNum, about->lcid,
                      about->syskind);
    library->ReleaseTLibAttr(about);
}

} // namespace

HRESULT registerServer() {
    const auto library = embeddedLibrary();
    std::wstring path = platform::win32::modulePath();
    const HRESULT outcome =
        library && SUCCEEDED(RegisterTypeLib(library.get(), path.data(), nullptr))
            ? writeClassKeys()
            : SELFREG_E_TYPELIB;
    if (FAILED(outcome))
        unregisterServer();
    return outcome;
}

HRESULT unregisterServer() {
    unregisterTypeLibrary();
    const bool classGone = removeKey(classKey());
    return removeKey(kProgramId) && classGone ? S_OK : SELFREG_E_CLASS;
}

} // namespace zomi::server
