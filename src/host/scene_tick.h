#pragma once

#include "elements/bar_line.h"
#include "elements/scroller_dragging.h"
#include "host/quick_tips.h"
#include "host/rollovers.h"
#include "tools/robot_voice.h"
#include "tools/scratching.h"

namespace zomi {

/// The library has no timer: whatever moves by itself, or follows a held pointer, is advanced here.
/// With nothing to do, a tick neither paints nor allocates.
class SceneTick {
public:
    struct Workers {
        RobotVoice& robot;
        QuickTips& tips;
        BarLine& barLine;
        StepMatrix& matrix;
        Scratching& scratching;
        Turntables& turntables;
        zm_Scratch& scratchDisplay;
        Sliders& sliders;
        ScrollerDragging& scrollers;
        Rollovers& rollovers;
    };

    SceneTick(Workers workers, Tables& tables, WorkLists& work, const ScratchState& scratchState,
              platform::Clock& clock)
        : workers_(workers), tables_(tables), work_(work), scratchState_(scratchState),
          clock_(clock) {}

    void SzenenTick();

private:
    void ScratchElementTick(Long index);
    void updateVolumeSliders();

    Workers workers_;
    Tables& tables_;
    WorkLists& work_;
    const ScratchState& scratchState_;
    platform::Clock& clock_;

    /// The level that the volume sliders of a generation of records show.
    std::optional<std::pair<unsigned, double>> shownVolume_;
};

} // namespace zomi
