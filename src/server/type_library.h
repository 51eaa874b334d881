#pragma once

#include "zomi/com.h"

// Each platform's folder defines these.

namespace zomi::server {

bool hasTypeLibrary();

/// The description of the class or of one of its interfaces, as a counted reference.
HRESULT loadTypeInfo(const GUID& id, ITypeInfo** info);

} // namespace zomi::server
