#pragma once

#include "base/interface.h"
#include "base/pixels.h"

#include <string>
#include <string_view>

namespace zomi::platform {

struct Font {
    /// A face that the system lacks is replaced by a similar one.
    std::string name = "Arial";
    /// Points at Desktop::dotsPerInch().
    Long size = 8;
    bool bold = false;

    static constexpr bool isValidSize(Long points) { return points >= 1 && points <= 2048; }
};

enum class TextLayout {
    /// One line, centred both ways.
    Caption,
    /// A line for each line of the text, centred horizontally, from the top edge down.
    Lines,
};

/// "&&" shows one ampersand; a single one underlines the next character. Without a display nothing
/// is drawn and everything measures zero. Host thread only.
class TextPainter : public Interface {
public:
    virtual Size measure(std::string_view text, const Font& font, TextLayout layout) = 0;

    /// Draws over what the image holds, clipped to area.
    virtual void draw(PixelBuffer& image, Rect area, std::string_view text, const Font& font,
                      Color color, TextLayout layout) = 0;
};

} // namespace zomi::platform
