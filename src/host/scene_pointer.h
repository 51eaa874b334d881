#pragma once

#include "elements/step_matrix.h"
#include "host/button_presses.h"
#include "host/rollovers.h"
#include "host/window_drag.h"
#include "tools/scratching.h"

namespace zomi {

/// The element under a point; 0 for none. Of the order "last" the first one wins, and else the last
/// one of "second", and else of "first". All scenes count.
Long GetElementAt(const Table<ButtonInfo>& elements, Point position);

/// The pointer in the scene window, whatever its button. A press only starts a drag: the tick does
/// the work from the lists that are filled here.
class ScenePointer {
public:
    ScenePointer(Tables& tables, UserInput& input, WorkLists& work, ButtonPresses& buttons,
                 Rollovers& rollovers, WindowDrag& drag, StepMatrix& matrix,
                 const ScratchState& scratchState, Scratching& scratching, Commands& commands)
        : tables_(tables), input_(input), work_(work), buttons_(buttons), rollovers_(rollovers),
          drag_(drag), matrix_(matrix), scratchState_(scratchState), scratching_(scratching),
          commands_(commands) {}

    void SzeneMouseDown(Point position);
    void SzeneMouseMove(Point position);
    void SzeneMouseUp(Point position);

    /// The window is going, and no release will come from it.
    void sceneCloses();

private:
    void pressByKind(Long index, Point position);
    void letGo();

    Tables& tables_;
    UserInput& input_;
    WorkLists& work_;
    ButtonPresses& buttons_;
    Rollovers& rollovers_;
    WindowDrag& drag_;
    StepMatrix& matrix_;
    const ScratchState& scratchState_;
    Scratching& scratching_;
    Commands& commands_;

    bool ElementHeld = false;
    Long LastHovered = 0;
};

} // namespace zomi
