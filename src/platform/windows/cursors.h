#pragma once

#include "platform/window.h"
#include "platform/windows/win32.h"

namespace zomi::platform::win32 {

class Cursors {
public:
    Cursors();

    /// Null for PointerShape::Default, which depends on the kind of window.
    HCURSOR of(PointerShape shape) const;

private:
    Owned<HCURSOR, DestroyCursor> blank_;
    Owned<HCURSOR, DestroyCursor> pen_;
};

} // namespace zomi::platform::win32
