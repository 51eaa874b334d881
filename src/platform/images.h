#pragma once

#include "base/interface.h"
#include "base/pixels.h"

#include <optional>
#include <string_view>

namespace zomi::platform {

/// Works without a display. Nothing for a file that is missing, damaged or of a size that
/// PixelBuffer does not find sensible. Host thread only.
class ImageLoader : public Interface {
public:
    virtual std::optional<PixelBuffer> LoadRGBBitmap(std::string_view path) = 0;
    virtual std::optional<PixelBuffer> LoadRGBJPEG(std::string_view path) = 0;
};

} // namespace zomi::platform
