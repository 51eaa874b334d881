#pragma once

#include "zomi/interfaces.h"

// What a platform's entry points call. Nothing here throws.

namespace zomi::server {

HRESULT getClassObject(const CLSID& classId, const IID& id, void** object);

/// S_OK when no object or lock is held and no scene is open.
HRESULT canUnloadNow();

/// Destroys the library's state, with its windows and threads, unless an object is still held. The
/// next instance starts afresh. Nothing does this when the process exits: by then the toolkit may
/// be gone, and the system takes back everything anyway.
void discardState();

} // namespace zomi::server
