#pragma once

#include "zomi/interfaces.h"

namespace zomi::server {

/// The type library in this DLL's resources, whether or not it is registered. Empty on failure.
com::Ref<ITypeLib> embeddedLibrary();

} // namespace zomi::server
