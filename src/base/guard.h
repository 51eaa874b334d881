#pragma once

#include <utility>

namespace zomi {

/// Wraps every place where control enters the library (a host call, a window event, an engine's
/// thread), so that nothing is thrown into the caller. False when the work was cut short.
template <typename Work>
bool guarded(Work&& work) noexcept {
    try {
        std::forward<Work>(work)();
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace zomi
