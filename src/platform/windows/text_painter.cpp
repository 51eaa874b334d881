/*
 * Measures text and draws it with GDI into the program's own pixel buffers. Each call sets up a
 * temporary context holding the wanted font. Drawing copies the visible part of the image to an
 * off-screen bitmap, lets GDI draw over it so that smoothed edges blend with the picture, and
 * copies the result back as opaque pixels.
 */
#include "platform/windows/fonts.h"
#include "platform/windows/services.h"

namespace zomi::platform::win32 {
namespace {

/// An off-screen drawing context with a font in it.
class TextContext {
public:
    explicit TextContext(const Font& font)
        : font_(createFont(font)), context_(CreateCompatibleDC(nullptr)) {
        SelectObject(context_.get(), font_.get());
    }

    /// Gives it pixels to draw on; null when the system has none to spare.
    Pixel* createSurface(Size size) {
        const BITMAPINFO layout = pixelLayout(size);
        void* pixels = nullptr;
        surface_.reset(CreateDIBSection(nullptr, &layout, DIB_RGB_COLORS, &pixels, nullptr, 0));
        SelectObject(context_.get(), surface_.get());
        return static_cast<Pixel*>(pixels);
    }

    Size measure(std::string_view text, TextLayout layout) {
        RECT extent{};
        // DT_CALCRECT fills in the rectangle and draws nothing. A caption is one line; other text
        // keeps its line breaks.
        run(text, extent, DT_CALCRECT | (layout == TextLayout::Caption ? DT_SINGLELINE : 0));
        return fromSystem(extent).size();
    }

    void draw(std::string_view text, RECT area, Color color, TextLayout layout) {
        SetBkMode(context_.get(), TRANSPARENT);
        SetTextColor(context_.get(), toSystem(color));
        run(text, area,
            DT_CENTER | (layout == TextLayout::Caption ? DT_VCENTER | DT_SINGLELINE : 0));
        // GDI may hold calls back in a batch; without the flush, the caller could read the pixels
        // before the text is in them.
        GdiFlush();
    }

private:
    void run(std::string_view text, RECT& area, UINT format) {
        const std::wstring units = toWide(text);
        DrawTextW(context_.get(), units.c_str(), static_cast<int>(units.size()), &area, format);
    }

    // The context goes first: an object cannot be deleted while it is selected into one.
    GdiObject<HFONT> font_;
    GdiObject<HBITMAP> surface_;
    Owned<HDC, DeleteDC> context_;
};

class GdiTextPainter final : public TextPainter {
public:
    double madeSize(Long points) override { return madeFontSize(points, screenDotsPerInch()); }

    Size measure(std::string_view text, const Font& font, TextLayout layout) override {
        return TextContext(font).measure(text, layout);
    }

    void draw(PixelBuffer& image, Rect area, std::string_view text, const Font& font, Color color,
              TextLayout layout) override {
        const Rect visible = area.intersected(image.bounds());
        if (visible.empty() || text.empty())
            return;
        TextContext context(font);
        Pixel* const surface = context.createSurface(visible.size());
        if (!surface)
            return;

        // Rows of 32-bit pixels need no padding, so row y of the surface starts at exactly y *
        // width.
        for (Long y = 0; y < visible.height; ++y)
            std::copy_n(image.row(visible.top + y) + visible.left, visible.width,
                        surface + y * visible.width);
        // The area moves into the surface's coordinates but keeps its full size, so cut-off text
        // stays centred on the whole area. An area 50 wide at -10 shows 40 pixels from 0 on, and
        // its left edge stays at -10.
        area.left -= visible.left;
        area.top -= visible.top;
        context.draw(text, toSystem(area), color, layout);

        // GDI clears the top byte of the pixels that it touches.
        const auto opaque = [](Pixel pixel) { return pixel | Color{}.pixel(); };
        for (Long y = 0; y < visible.height; ++y)
            std::transform(surface + y * visible.width, surface + (y + 1) * visible.width,
                           image.row(visible.top + y) + visible.left, opaque);
    }
};

} // namespace

std::unique_ptr<TextPainter> createTextPainter() {
    return std::make_unique<GdiTextPainter>();
}

} // namespace zomi::platform::win32
