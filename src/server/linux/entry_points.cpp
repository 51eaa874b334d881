#include "server/server.h"

#include <cstdlib>
#include <limits>

namespace {

using ByteCount = std::uint32_t;

} // namespace

HRESULT DllGetClassObject(const CLSID& classId, const IID& id, void** object) {
    return zomi::server::getClassObject(classId, id, object);
}

HRESULT DllCanUnloadNow() {
    return zomi::server::canUnloadNow();
}

BSTR SysAllocStringLen(const OLECHAR* units, UINT length) {
    if (length > std::numeric_limits<ByteCount>::max() / sizeof(OLECHAR))
        return nullptr;
    const std::size_t bytes = length * sizeof(OLECHAR);
    auto* block =
        static_cast<ByteCount*>(std::calloc(sizeof(ByteCount) + bytes + sizeof(OLECHAR), 1));
    if (!block)
        return nullptr;
    *block = static_cast<ByteCount>(bytes);
    if (units)
        std::memcpy(block + 1, units, bytes);
    return reinterpret_cast<BSTR>(block + 1);
}

void SysFreeString(BSTR text) {
    if (text)
        std::free(reinterpret_cast<ByteCount*>(text) - 1);
}
