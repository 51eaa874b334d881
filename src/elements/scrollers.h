#pragma once

#include "description/skin_images.h"
#include "elements/painter.h"

namespace zomi {

/// A scroller measured along its own axis.
struct ScrollerAxis {
    Long origin = 0;
    Long length = 0;
    Long head = 0;

    /// Nothing for an orientation that is neither horizontal nor vertical.
    static std::optional<ScrollerAxis> of(const ButtonInfo& scroller);
    static ScrollerAxis horizontal(const ButtonInfo& scroller);
    static ScrollerAxis vertical(const ButtonInfo& scroller);

    /// How far a head with this centre is from the left or top end, where the whole travel is
    /// fullScale. Not finite when the head fills the bar.
    double travelled(Long centre, double fullScale) const;

    /// 1000 with the head at the left or top end, 0 at the other; nothing when it cannot move.
    std::optional<Long> value(Long centre) const;
};

/// Derives PointerMin and PointerMax, the limits of the head's centre, from the head's length.
void renewScrollerLimits(ButtonInfo& scroller);

/// Bars with a movable head, whose centre is the element's StartWert. Nothing here sends a command.
/// An unknown name changes nothing.
class Scrollers {
public:
    Scrollers(Tables& tables, Painter& painter, Sourcen& images)
        : tables_(tables), painter_(painter), images_(images) {}

    /// False, with the rest left unpainted, at the first piece that names no bitmap.
    bool PaintScroller(const ButtonInfo& scroller);

    void MoveScroller(std::string_view name, Long delta);
    void ResizeScrollerHead(std::string_view name, Long delta);

    /// 0 is the left end of a horizontal bar and the bottom of a vertical one. A share too far off
    /// the scale to be worked out in 32 bits leaves the head as it is.
    void SetScrollerPercent(std::string_view name, Long percent);
    void SetScrollerValue(std::string_view name, Long thousandths);

    /// Sets the head's centre, in pixels, within its limits. False when there is no such scroller
    /// to be painted.
    [[nodiscard]] bool SetScrollerPosition(std::string_view name, Long position);

    /// See ScrollerAxis::value().
    std::optional<Long> GetScrollerValue(std::string_view name);

private:
    [[nodiscard]] bool PaintScrollerBackground(const ButtonInfo& scroller, ScrollerAxis axis);
    [[nodiscard]] bool PaintScrollerHead(const ButtonInfo& scroller, ScrollerAxis axis);
    [[nodiscard]] bool PaintScrollerHeadEnd(const ButtonInfo& scroller, Wide headEnd);
    [[nodiscard]] bool PaintScrollerHeadStart(const ButtonInfo& scroller, Wide headStart);
    [[nodiscard]] bool tile(const ButtonInfo& scroller, std::string_view bitmapName, Wide start,
                            Long length);
    void paintCap(const ButtonInfo& scroller, const BitmapInfo& cap, Wide start);
    const BitmapInfo* loadedBitmap(std::string_view name);

    void setShare(std::string_view name, Long share, Long fullScale);
    bool placeHead(ButtonInfo& scroller, Long centre);

    Tables& tables_;
    Painter& painter_;
    Sourcen& images_;
};

} // namespace zomi
