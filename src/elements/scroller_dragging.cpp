#include "elements/scroller_dragging.h"

#include "elements/sample_list.h"

#include <cstdlib>
#include <utility>

namespace zomi {

bool ScrollerDragging::grab(ButtonInfo& scroller, Point pointer) {
    const bool horizontal = scroller.isHorizontal();
    const auto axis =
        horizontal ? ScrollerAxis::horizontal(scroller) : ScrollerAxis::vertical(scroller);
    const Long at = horizontal ? pointer.x : pointer.y;
    const Wide offset = Wide{at} - axis.origin - scroller.StartWert;
    scroller.DragPosition = static_cast<float>(at);
    scroller.DragOffset = saturate(offset);
    return std::abs(offset) < axis.head / 2;
}

void ScrollerDragging::ScrollerDrag(Long index) {
    ButtonInfo* scroller = tables_.Buttons.find(index);
    if (!scroller)
        return;

    const auto axis = ScrollerAxis::of(*scroller);
    const Long pointer = scroller->isHorizontal() ? input_.PointerX : input_.PointerY;
    if (axis && static_cast<float>(pointer) != scroller->DragPosition) {
        if (!followPointer(*scroller, *axis, pointer))
            return;
        ScrollRelatedList(*scroller);
        if (!scroller->FunctionName.empty())
            commands_.ExecuteBefehl(scroller->FunctionName, scroller->FunctionValue, {});
    }
    commands_.ExecuteBefehl("ScrollerChanged", std::to_string(index), {});
}

bool ScrollerDragging::followPointer(ButtonInfo& scroller, ScrollerAxis axis, Long pointer) {
    renewScrollerLimits(scroller);
    if (!input_.continueDrag(pointer, axis.origin, static_cast<double>(axis.origin) + axis.length))
        return false;

    const Long wanted = saturate(Wide{pointer} - axis.origin - scroller.DragOffset);
    const Long centre =
        wanted < scroller.PointerMin ? scroller.PointerMin : std::min(wanted, scroller.PointerMax);
    return std::exchange(scroller.StartWert, centre) == centre ||
           scrollers_.PaintScroller(scroller);
}

void ScrollerDragging::ScrollRelatedList(const ButtonInfo& scroller) {
    const ButtonInfo* related = tables_.Buttons.find(values_.text(scroller.Name, "related"));
    if (const auto list = stage_.windowOf<Zm_List>(related))
        list->ScrollList(scroller);
}

} // namespace zomi
