#pragma once

#include "platform/clock.h"

#include <memory>

namespace zomi::platform {

/// Real time. The standard library has all that it takes, so both backends use this one.
std::unique_ptr<Clock> createSteadyClock();

} // namespace zomi::platform
