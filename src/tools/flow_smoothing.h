#pragma once

#include "platform/files.h"

namespace zomi {

/// Rewrites a recorded flow: its times multiplied by pitchSpeed, its points 10 ms apart and its
/// positions smoothed. A file of fewer than two points, or with absurd times, is left alone.
void GlätteFlow(platform::Files& files, std::string_view sourcepfad, double pitchSpeed);

} // namespace zomi
