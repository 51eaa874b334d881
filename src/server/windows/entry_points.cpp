#include "base/guard.h"
#include "server/server.h"
#include "server/windows/registration.h"

namespace {

/// The DLL's reference to itself, from the first class object until the state is discarded. The
/// system also frees a DLL without asking, as CoUninitialize does, and our windows and threads
/// must not lose their code then; nor could DllMain end them, since it must not wait for a thread.
HMODULE self = nullptr;

BOOL CALLBACK lookForOurWindows(HWND window, LPARAM found) {
    if (reinterpret_cast<HMODULE>(GetWindowLongPtrW(window, GWLP_HINSTANCE)) == self)
        *reinterpret_cast<bool*>(found) = true;
    else if (GetAncestor(window, GA_ROOT) == window)
        EnumChildWindows(window, lookForOurWindows, found);
    return TRUE;
}

/// A closed scene's window remains while one of its handlers is running, say in a message box.
bool hasWindows() {
    bool found = false;
    if (self)
        EnumThreadWindows(GetCurrentThreadId(), lookForOurWindows,
                          reinterpret_cast<LPARAM>(&found));
    return found;
}

HRESULT runGuarded(HRESULT (*work)()) {
    HRESULT outcome = E_OUTOFMEMORY;
    zomi::guarded([&] { outcome = work(); });
    return outcome;
}

} // namespace

STDAPI DllGetClassObject(const CLSID& classId, const IID& id, void** object) {
    const HRESULT outcome = zomi::server::getClassObject(classId, id, object);
    if (SUCCEEDED(outcome) && !self)
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&self),
                           &self);
    return outcome;
}

STDAPI DllCanUnloadNow() {
    if (zomi::server::canUnloadNow() != S_OK || hasWindows())
        return S_FALSE;
    zomi::server::discardState();
    // The caller's own reference keeps this code in place.
    if (self)
        FreeLibrary(std::exchange(self, nullptr));
    return S_OK;
}

STDAPI DllRegisterServer() {
    return runGuarded(zomi::server::registerServer);
}

STDAPI DllUnregisterServer() {
    return runGuarded(zomi::server::unregisterServer);
}
