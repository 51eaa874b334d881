#pragma once

#include "base/interface.h"
#include "base/numbers.h"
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

/// Fonts are made in whole pixels: the nearest number to the size asked for, at that resolution.
inline Long fontPixels(Long points, Long dotsPerInch) {
    constexpr Wide kPointsPerInch = 72;
    return saturate((Wide{points} * dotsPerInch * 2 + kPointsPerInch) / (2 * kPointsPerInch));
}

/// The size in points of the font that is made for a request of that many points.
inline double madeFontSize(Long points, Long dotsPerInch) {
    return fontPixels(points, dotsPerInch) * 72.0 / dotsPerInch;
}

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
    /// The size in points that a font of Font::size points really has, which need not be whole:
    /// 10 points at 96 dots per inch are made 13 pixels high, which are 9.75 points.
    virtual double madeSize(Long points) = 0;

    virtual Size measure(std::string_view text, const Font& font, TextLayout layout) = 0;

    /// Draws over what the image holds, clipped to area.
    virtual void draw(PixelBuffer& image, Rect area, std::string_view text, const Font& font,
                      Color color, TextLayout layout) = 0;
};

} // namespace zomi::platform
