#include "server/windows/embedded_library.h"

#include "base/guard.h"
#include "platform/windows/win32.h"
#include "server/type_library.h"

namespace zomi::server {

com::Ref<ITypeLib> embeddedLibrary() {
    ITypeLib* library = nullptr;
    guarded([&] { LoadTypeLibEx(platform::win32::modulePath().c_str(), REGKIND_NONE, &library); });
    return com::Ref<ITypeLib>::adopt(library);
}

bool hasTypeLibrary() {
    return true;
}

HRESULT loadTypeInfo(const GUID& id, ITypeInfo** info) {
    const auto library = embeddedLibrary();
    return library ? library->GetTypeInfoOfGuid(id, info) : TYPE_E_CANTLOADLIBRARY;
}

} // namespace zomi::server
