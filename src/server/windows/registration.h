#pragma once

#include <windows.h>

namespace zomi::server {

/// Enters the class, its program id and the type library into the registry, all or nothing.
HRESULT registerServer();

/// Succeeds too when nothing was registered.
HRESULT unregisterServer();

} // namespace zomi::server
