/*
 * Copies skin bitmaps to the scene window in three ways: into its image with an immediate repaint,
 * into the image alone, or straight to the screen. For a whole element, the PaintBitmap variants
 * call the matching Blit function and then add the caption. Copying and repainting are separate
 * steps, so tiling can lay many copies and leave the refresh to its caller.
 */
#include "elements/painter.h"

namespace zomi {
namespace {

// Only these four states have a bitmap; another text gives an empty name rather than the passive
// look.
std::string_view bitmapNameOf(const ButtonInfo& element, std::string_view state) {
    if (equalsNoCase(state, kPassive))
        return element.Passive;
    if (equalsNoCase(state, kActive))
        return element.Active;
    if (equalsNoCase(state, kPassiveRollover))
        return element.PassiveRollover;
    if (equalsNoCase(state, kActiveRollover))
        return element.ActiveRollover;
    return {};
}

} // namespace

void Painter::PaintBitmap(const BitmapInfo& bitmap, Rect element) {
    const TraceScope scope(trace_, "");
    BlitRefresh(element, bitmap.SourceDC.get(), bitmap.origin());
    // The caption has to follow the copy, which would otherwise cover it.
    paintCaptionIfAny(bitmap, element);
}

void Painter::PaintBitmapScreenOnly(const BitmapInfo& bitmap, Rect element) {
    const TraceScope scope(trace_, "");
    BlitScreenOnly(element, bitmap.SourceDC.get(), bitmap.origin());
    paintCaptionIfAny(bitmap, element);
}

void Painter::PaintBitmapNoRefresh(const BitmapInfo& bitmap, Rect element) {
    const TraceScope scope(trace_, "");
    BlitNoRefresh(element, bitmap.SourceDC.get(), bitmap.origin());
    paintCaptionIfAny(bitmap, element);
}

void Painter::RefreshElement(Rect element) {
    const TraceScope scope(trace_, "");
    repaint(element);
}

void Painter::paintLook(std::string_view bitmapName, const ButtonInfo& element) {
    if (const BitmapInfo* bitmap = tables_.Bitmaps.find(bitmapName))
        PaintBitmap(*bitmap, element.rect());
}

void Painter::showCaption(BitmapInfo* bitmap, const ButtonInfo* element, std::string text) {
    if (!bitmap)
        return;
    // The text stays in the record, so later paints of this bitmap carry it too, also over other
    // elements that share it.
    bitmap->Text = std::move(text);
    if (element)
        PaintBitmap(*bitmap, element->rect());
}

void Painter::PaintButton(std::string_view name) {
    paintByState(name, &Painter::PaintBitmap);
}

void Painter::PaintButtonScreenOnly(std::string_view name) {
    paintByState(name, &Painter::PaintBitmapScreenOnly);
}

void Painter::paintByState(std::string_view name, BitmapPainter paint) {
    const TraceScope scope(trace_, "");
    const Long index = tables_.Buttons.numberOf(name);
    ButtonInfo* element = tables_.Buttons.find(index);
    // Written to the table and not just assumed for this paint, so the element counts as passive
    // from here on.
    if (element && element->State.empty())
        element->State = kPassive;
    if (element && preset_.PresetLoading && element->inState(kActive)) {
        host_.EventAuslösen({"ZomiBefehl", "activatebutton", element->Name});
        // The event may have changed the tables, so the old pointer must not be used again. The
        // element is found anew by its number, and may be gone.
        element = tables_.Buttons.find(index);
    }
    if (!element)
        return;
    if (const BitmapInfo* bitmap = tables_.Bitmaps.find(bitmapNameOf(*element, element->State)))
        (this->*paint)(*bitmap, element->rect());
}

void Painter::PaintElementPart(std::string_view name, std::string_view state, Rect part) {
    const TraceScope scope(trace_, "");
    const ButtonInfo* element = tables_.Buttons.find(name);
    const BitmapInfo* bitmap =
        element ? tables_.Bitmaps.find(bitmapNameOf(*element, state)) : nullptr;
    if (!bitmap)
        return;
    // The same offset is added to the element's place in the window and to the bitmap's place in
    // its source. With the element at left 100, the bitmap at 300 and the part at 20, pixels go
    // from 320 to 120. No caption is drawn.
    BlitRefresh({saturate(Wide{element->Left} + part.left), saturate(Wide{element->Top} + part.top),
                 part.width, part.height},
                bitmap->SourceDC.get(),
                {saturate(Wide{bitmap->Left} + part.left), saturate(Wide{bitmap->Top} + part.top)});
}

void Painter::TileHorizontal(const BitmapInfo& bitmap, Rect element, Wide start, Long length) {
    tile(bitmap, element, start, length, true);
}

void Painter::TileVertical(const BitmapInfo& bitmap, Rect element, Wide start, Long length) {
    tile(bitmap, element, start, length, false);
}

void Painter::tile(const BitmapInfo& bitmap, Rect element, Wide start, Long length,
                   bool horizontal) {
    const TraceScope scope(trace_, "");
    const Long step = horizontal ? bitmap.Width : bitmap.Height;
    // A step of 0 would divide by zero below and never advance the loop.
    if (step <= 0)
        return;
    // Member pointers let one loop serve both directions.
    const auto position = horizontal ? &Rect::left : &Rect::top;
    const auto extent = horizontal ? &Rect::width : &Rect::height;

    // Beyond one step a copy is covered by the next, and no window is longer than kLongestSide.
    Rect piece = element;
    // A bitmap with text keeps the full extent, because its caption is laid out within the
    // rectangle it is given.
    if (bitmap.Text.empty())
        piece.*extent = std::min(piece.*extent, step);
    // Where the final copy starts, so that it ends with the span: start 10, length 100 and step 30
    // give 80. The loop then paints at 10, 40 and 70. A span shorter than one step gets the final
    // copy alone.
    const Wide last = start + length - step;
    const Wide end = std::min<Wide>(last, platform::Window::kLongestSide);
    // A negative start skips the copies that lie wholly before 0 but keeps the rhythm: -70 with a
    // step of 30 begins at -10. With end limited as well, the cast to Long loses nothing.
    for (Wide at = start < 0 ? start % step : start; at < end; at += step) {
        piece.*position = static_cast<Long>(at);
        PaintBitmapNoRefresh(bitmap, piece);
    }
    // Painted last and with the element's full extent, over whatever the copy before it left
    // there.
    element.*position = saturate(last);
    PaintBitmapNoRefresh(bitmap, element);
}

void Painter::paintCaptionIfAny(const BitmapInfo& bitmap, Rect element) {
    if (!bitmap.Text.empty())
        captions_.PaintCaption(bitmap, element);
}

void Painter::BlitRefresh(Rect target, const PixelBuffer* source, Point origin) {
    const TraceScope scope(trace_, "");
    copyIntoImage(target, source, origin);
    // Happens even without a source, so the area is then refreshed from the image as it stands.
    repaint(target);
}

void Painter::BlitScreenOnly(Rect target, const PixelBuffer* source, Point origin) {
    const TraceScope scope(trace_, "");
    if (stage_.FrameForm && source)
        stage_.FrameForm->copyToScreen(target, *source, origin);
}

void Painter::BlitNoRefresh(Rect target, const PixelBuffer* source, Point origin) {
    const TraceScope scope(trace_, "");
    copyIntoImage(target, source, origin);
}

void Painter::copyIntoImage(Rect target, const PixelBuffer* source, Point origin) {
    if (stage_.FrameForm && source)
        stage_.FrameForm->image().copy(target, *source, origin);
}

void Painter::repaint(Rect area) {
    if (!stage_.FrameForm)
        return;
    // Marks the area first, since update() paints only what has been marked.
    stage_.FrameForm->invalidate(area);
    stage_.FrameForm->update();
}

} // namespace zomi
