#pragma once

#include "description/host_events.h"
#include "elements/captions.h"
#include "elements/commands.h"

namespace zomi {

/// Copies from skin images into the scene window. A copy always has the size of the element, not
/// that of the bitmap record. Whatever is missing (a window, a record, an image) paints nothing.
class Painter {
public:
    Painter(Stage& stage, Tables& tables, Captions& captions, const PresetState& preset,
            HostEvents& host, const Trace& trace)
        : stage_(stage), tables_(tables), captions_(captions), preset_(preset), host_(host),
          trace_(trace) {}

    /// Into the persistent image, and onto the screen before it returns.
    void PaintBitmap(const BitmapInfo& bitmap, Rect element);

    /// Onto the screen alone, until the area is next repainted.
    void PaintBitmapScreenOnly(const BitmapInfo& bitmap, Rect element);

    /// Into the persistent image alone.
    void PaintBitmapNoRefresh(const BitmapInfo& bitmap, Rect element);

    void RefreshElement(Rect element);

    /// PaintBitmap() with the bitmap of that name.
    void paintLook(std::string_view bitmapName, const ButtonInfo& element);

    /// Makes text the caption of a bitmap and paints that over the element.
    void showCaption(BitmapInfo* bitmap, const ButtonInfo* element, std::string text);

    /// Paints the bitmap of the element's state. While a preset is being applied, the host is first
    /// told of an active element, and may re-enter.
    void PaintButton(std::string_view name);
    void PaintButtonScreenOnly(std::string_view name);

    /// Paints a part of the element, given from its own origin, as it looks in a state.
    void PaintElementPart(std::string_view name, std::string_view state, Rect part);

    /// Covers a span with copies of the bitmap, the last of them flush with its end. No refresh.
    void TileHorizontal(const BitmapInfo& bitmap, Rect element, Wide start, Long length);
    void TileVertical(const BitmapInfo& bitmap, Rect element, Wide start, Long length);

private:
    using BitmapPainter = void (Painter::*)(const BitmapInfo&, Rect);

    void paintByState(std::string_view name, BitmapPainter paint);
    void paintCaptionIfAny(const BitmapInfo& bitmap, Rect element);
    void tile(const BitmapInfo& bitmap, Rect element, Wide start, Long length, bool horizontal);

    void BlitRefresh(Rect target, const PixelBuffer* source, Point origin);
    void BlitScreenOnly(Rect target, const PixelBuffer* source, Point origin);
    void BlitNoRefresh(Rect target, const PixelBuffer* source, Point origin);
    void copyIntoImage(Rect target, const PixelBuffer* source, Point origin);
    void repaint(Rect area);

    Stage& stage_;
    Tables& tables_;
    Captions& captions_;
    const PresetState& preset_;
    HostEvents& host_;
    const Trace& trace_;
};

} // namespace zomi
