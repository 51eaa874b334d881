#pragma once

#include "description/persistence.h"
#include "elements/painter.h"
#include "elements/user_input.h"
#include "platform/dialogs.h"

namespace zomi {

/// Points a slider's film strip at the element's DefaultPhase, at most at its last frame.
void UpdateSliderFrame(const ButtonInfo& slider, BitmapInfo& strip);

/// Sliders, level meters and rotary knobs: elements that show one frame of a film strip.
class Sliders {
public:
    Sliders(Tables& tables, Painter& painter, Persistence& persistence, UserInput& input,
            Commands& commands, platform::Dialogs& dialogs, const Trace& trace)
        : tables_(tables), painter_(painter), persistence_(persistence), input_(input),
          commands_(commands), dialogs_(dialogs), trace_(trace) {}

    /// Derives knob position and frame from StartWert, without painting. A knob whose two end
    /// angles are the same brings up a message box, during which the host may re-enter.
    void InitSliderGeometry(Long index);

    /// Begins a drag at the pointer; true when the pointer is on the knob.
    static bool grab(ButtonInfo& slider, Point pointer);

    /// One tick of a drag.
    void SliderDrag(Long index);

    /// Shows a level given in thousandths.
    void SetSliderStartWert(Long index, Long level);

    /// Shows a play level given as a fraction of the slider's range.
    void UpdateVolumeSlider(Long index, double level);

private:
    void moveKnob(Long index, Long pixels);
    void paintStrip(Long index);

    Tables& tables_;
    Painter& painter_;
    Persistence& persistence_;
    UserInput& input_;
    Commands& commands_;
    platform::Dialogs& dialogs_;
    const Trace& trace_;
};

} // namespace zomi
