/*
 * Turns pointer events in the scene window into input state, button actions and entries in the
 * work lists. A press finds its element with GetElementAt, acts by kind and then runs the
 * element's commands. A move updates the hovered element and feeds the window drag. A release and
 * a closing scene both end in letGo, which empties the drag lists.
 */
#include "host/scene_pointer.h"

#include "elements/scroller_dragging.h"
#include "elements/sliders.h"

namespace zomi {

Long GetElementAt(const Table<ButtonInfo>& elements, Point position) {
    Long first = 0;
    Long second = 0;
    Long index = 0;
    for (const ButtonInfo& element : elements.records()) {
        // Counting starts at 1, which leaves 0 free for no element.
        ++index;
        if (!element.rect().surrounds(position.x, position.y))
            continue;
        if (equalsNoCase(element.Order, "last"))
            return index;
        if (equalsNoCase(element.Order, "second"))
            second = index;
        else if (equalsNoCase(element.Order, "first"))
            first = index;
    }
    // With "first" at 2 and 7 and "second" at 5 the answer is 5; without the one at 5 it is 7.
    return second != 0 ? second : first;
}

void ScenePointer::SzeneMouseDown(Point position) {
    input_.noteInput();
    input_.MouseButtonDown = true;
    input_.setPointer(position);
    // During a running scratch a press does nothing but interrupt it: no element is held and no
    // command runs.
    if (scratchState_.ScratchRunning) {
        scratching_.interrupt();
        return;
    }

    // Set even when the press hits no element, so that no rollover starts until the release.
    ElementHeld = true;
    const Long index = GetElementAt(tables_.Buttons, position);
    if (index == 0)
        return;

    // Both the action and the commands may replace the records. The index would then mean another
    // element or none, so each step that follows compares the generation first.
    const unsigned generation = tables_.generation;
    pressByKind(index, position);
    if (tables_.generation != generation)
        return;
    const ButtonInfo& element = *tables_.Buttons.find(index);
    commands_.ExecuteBefehle(element.FunctionName, element.FunctionValue, position);
    if (tables_.generation == generation)
        buttons_.springBack(index);
}

// The caller guarantees a valid index. Sliders and scrollers are listed only if grab accepts the
// position; a matrix is listed at once and gets its first move without waiting for the tick.
void ScenePointer::pressByKind(Long index, Point position) {
    ButtonInfo& element = *tables_.Buttons.find(index);
    if (ButtonPresses::isOnOff(element)) {
        buttons_.toggle(index);
    } else if (element.isKind("slider")) {
        if (Sliders::grab(element, position))
            work_.SliderDrags.add(element.Name, index);
    } else if (element.isKind("matrix")) {
        work_.MatrixHeld.add(element.Name, index);
        matrix_.MatrixPointerMove(index);
    } else if (element.isKind("scroller")) {
        if (ScrollerDragging::grab(element, position))
            work_.ScrollerDrags.add(element.Name, index);
    }
}

void ScenePointer::SzeneMouseMove(Point position) {
    const Long index = GetElementAt(tables_.Buttons, position);
    input_.noteMove(position, index);
    if (index != LastHovered && !ElementHeld)
        rollovers_.enter(index, scratchState_.ScratchRunning);
    // Followed while an element is held too, so an element reached that way gets no rollover until
    // the pointer leaves it and returns.
    LastHovered = index;
    drag_.DragWindow(position);
}

void ScenePointer::SzeneMouseUp(Point position) {
    input_.setPointer(position);
    input_.noteInput();
    // A tap can begin and end between two ticks.
    work_.MatrixHeld.forEach([this](Long index) { matrix_.finishPress(index); });
    // Comes last because it clears MatrixHeld, which finishPress has just gone through.
    letGo();
}

void ScenePointer::sceneCloses() {
    letGo();
    // Otherwise an element of the next scene with the same index would count as already hovered
    // and get no rollover.
    LastHovered = 0;
    input_.HoveredElement = 0;
}

void ScenePointer::letGo() {
    input_.MouseButtonDown = false;
    ElementHeld = false;
    work_.SliderDrags.clear();
    work_.MatrixHeld.clear();
    work_.ScrollerDrags.clear();
    drag_.end();
}

} // namespace zomi
