#include "server/type_library.h"

// Type libraries exist only on Windows.

namespace zomi::server {

bool hasTypeLibrary() {
    return false;
}

HRESULT loadTypeInfo(const GUID&, ITypeInfo**) {
    return E_NOTIMPL;
}

} // namespace zomi::server
