#include "elements/scrollers.h"

namespace zomi {
namespace {

std::optional<Long> centreAt(ScrollerAxis axis, bool vertical, Long share, Long fullScale) {
    // The products stay within 32 bits like all whole numbers here. A share so far off the scale
    // that they would not is refused, rather than taken for one of the ends.
    const auto travel = narrow(Wide{axis.length} - axis.head);
    auto fromStart = narrow(Wide{share} * fullScale);
    if (vertical && fromStart)
        fromStart = narrow(Wide{fullScale} * fullScale - *fromStart);
    const auto product = travel && fromStart ? narrow(Wide{*travel} * *fromStart) : std::nullopt;
    if (!product)
        return std::nullopt;
    double centre =
        (*product / static_cast<double>(fullScale) + fullScale / 2.0 * axis.head) / fullScale;
    // A head of odd length would stop one pixel short of the bottom.
    if (share == 0 && vertical)
        centre = *travel + (axis.head + 1.0) / 2;
    return roundToLong(centre);
}

Long withinLimits(const ButtonInfo& scroller, Long centre) {
    return centre < scroller.PointerMin ? scroller.PointerMin
                                        : std::min(centre, scroller.PointerMax);
}

} // namespace

std::optional<ScrollerAxis> ScrollerAxis::of(const ButtonInfo& scroller) {
    if (scroller.isHorizontal())
        return horizontal(scroller);
    if (scroller.isVertical())
        return vertical(scroller);
    return std::nullopt;
}

ScrollerAxis ScrollerAxis::horizontal(const ButtonInfo& scroller) {
    return {scroller.Left, scroller.Width, scroller.PointerWidth};
}

ScrollerAxis ScrollerAxis::vertical(const ButtonInfo& scroller) {
    return {scroller.Top, scroller.Height, scroller.PointerHeight};
}

double ScrollerAxis::travelled(Long centre, double fullScale) const {
    return (centre - head / 2.0) * fullScale / (static_cast<double>(length) - head);
}

std::optional<Long> ScrollerAxis::value(Long centre) const {
    const auto reading = roundToLong(1000 - travelled(centre, 1000));
    return reading ? std::optional(std::clamp(*reading, 0, 1000)) : std::nullopt;
}

void renewScrollerLimits(ButtonInfo& scroller) {
    if (const auto axis = ScrollerAxis::of(scroller)) {
        scroller.PointerMin = axis->head / 2;
        scroller.PointerMax = saturate(Wide{axis->length} - axis->head / 2);
    }
}

bool Scrollers::PaintScroller(const ButtonInfo& scroller) {
    const auto axis = ScrollerAxis::of(scroller);
    if (axis && !(PaintScrollerBackground(scroller, *axis) && PaintScrollerHead(scroller, *axis)))
        return false;
    painter_.RefreshElement(scroller.rect());
    return true;
}

bool Scrollers::PaintScrollerBackground(const ButtonInfo& scroller, ScrollerAxis axis) {
    return tile(scroller, scroller.ScrollerBackground, axis.origin, axis.length);
}

bool Scrollers::PaintScrollerHead(const ButtonInfo& scroller, ScrollerAxis axis) {
    const Wide centre = Wide{axis.origin} + scroller.StartWert;
    const Long reach = axis.head / 2;
    return tile(scroller, scroller.ScrollerHead, centre - reach, axis.head) &&
           PaintScrollerHeadEnd(scroller, centre + reach) &&
           PaintScrollerHeadStart(scroller, centre - reach);
}

bool Scrollers::PaintScrollerHeadEnd(const ButtonInfo& scroller, Wide headEnd) {
    const BitmapInfo* cap = loadedBitmap(scroller.ScrollerHeadRB);
    if (cap)
        paintCap(scroller, *cap, headEnd - (scroller.isHorizontal() ? cap->Width : cap->Height));
    return cap || scroller.ScrollerHeadRB.empty();
}

bool Scrollers::PaintScrollerHeadStart(const ButtonInfo& scroller, Wide headStart) {
    const BitmapInfo* cap = loadedBitmap(scroller.ScrollerHeadLT);
    if (cap)
        paintCap(scroller, *cap, headStart);
    return cap || scroller.ScrollerHeadLT.empty();
}

bool Scrollers::tile(const ButtonInfo& scroller, std::string_view bitmapName, Wide start,
                     Long length) {
    const BitmapInfo* bitmap = loadedBitmap(bitmapName);
    if (!bitmap)
        return false;
    if (scroller.isHorizontal())
        painter_.TileHorizontal(*bitmap, scroller.rect(), start, length);
    else
        painter_.TileVertical(*bitmap, scroller.rect(), start, length);
    return true;
}

void Scrollers::paintCap(const ButtonInfo& scroller, const BitmapInfo& cap, Wide start) {
    Rect piece = scroller.rect();
    (scroller.isHorizontal() ? piece.left : piece.top) = saturate(start);
    painter_.PaintBitmapNoRefresh(cap, piece);
}

const BitmapInfo* Scrollers::loadedBitmap(std::string_view name) {
    BitmapInfo* bitmap = tables_.Bitmaps.find(name);
    if (bitmap && !bitmap->Loaded)
        images_.LoadSource(*bitmap);
    return bitmap;
}

void Scrollers::MoveScroller(std::string_view name, Long delta) {
    if (ButtonInfo* scroller = tables_.Buttons.find(name))
        placeHead(*scroller, withinLimits(*scroller, saturate(Wide{scroller->StartWert} + delta)));
}

void Scrollers::ResizeScrollerHead(std::string_view name, Long delta) {
    ButtonInfo* scroller = tables_.Buttons.find(name);
    if (!scroller)
        return;
    if (const auto axis = ScrollerAxis::of(*scroller)) {
        const Long wanted = saturate(Wide{axis->head} + delta);
        (scroller->isHorizontal() ? scroller->PointerWidth : scroller->PointerHeight) =
            std::min(std::max(wanted, scroller->ScrollHeadMinSize), axis->length);
        renewScrollerLimits(*scroller);
        scroller->StartWert =
            std::min(std::max(scroller->StartWert, scroller->PointerMin), scroller->PointerMax);
    }
    PaintScroller(*scroller);
}

void Scrollers::SetScrollerPercent(std::string_view name, Long percent) {
    setShare(name, percent, 100);
}

void Scrollers::SetScrollerValue(std::string_view name, Long thousandths) {
    setShare(name, thousandths, 1000);
}

void Scrollers::setShare(std::string_view name, Long share, Long fullScale) {
    ButtonInfo* scroller = tables_.Buttons.find(name);
    if (!scroller)
        return;
    Long centre = 0;
    if (const auto axis = ScrollerAxis::of(*scroller)) {
        const auto shared = centreAt(*axis, scroller->isVertical(), share, fullScale);
        if (!shared)
            return;
        centre = *shared;
    }
    placeHead(*scroller, withinLimits(*scroller, centre));
}

bool Scrollers::SetScrollerPosition(std::string_view name, Long position) {
    ButtonInfo* scroller = tables_.Buttons.find(name);
    // Held below the far end first, so that a head longer than its bar rests at the start.
    return scroller && placeHead(*scroller, std::max(std::min(position, scroller->PointerMax),
                                                     scroller->PointerMin));
}

bool Scrollers::placeHead(ButtonInfo& scroller, Long centre) {
    scroller.StartWert = centre;
    return PaintScroller(scroller);
}

std::optional<Long> Scrollers::GetScrollerValue(std::string_view name) {
    const ButtonInfo* scroller = tables_.Buttons.find(name);
    if (!scroller)
        return std::nullopt;
    const auto axis = ScrollerAxis::of(*scroller);
    return axis ? axis->value(scroller->StartWert) : 0;
}

} // namespace zomi
