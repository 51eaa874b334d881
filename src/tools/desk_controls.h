#pragma once

#include "description/named_values.h"
#include "elements/scrollers.h"
#include "elements/sliders.h"

namespace zomi {

constexpr std::string_view kFaderScroller = "FADER_SCROLLER";
constexpr std::string_view kMouseSpeedScroller = "MOUSESPEED_SCROLLER";

/// The scrollers, the caption and the meter of the scratch desk, in the units that the host uses.
/// A scroller that is missing or cannot move has no reading. Setting one sends no command.
class DeskControls {
public:
    /// The mouse speed at which the wave follows the pointer one to one, and the slowest.
    static constexpr Long kFullMouseSpeed = 1000;
    static constexpr Long kSlowestMouseSpeed = 100;

    static constexpr Long kFullVolume = 32767;

    DeskControls(Tables& tables, NamedValues& values, Painter& painter, Scrollers& scrollers,
                 Sliders& sliders)
        : tables_(tables), values_(values), painter_(painter), scrollers_(scrollers),
          sliders_(sliders) {}

    /// The head's distance from the left and from the right end, in percent.
    std::optional<Long> FaderValueL();
    std::optional<Long> FaderValueR();

    /// 0 to 1000, in steps of 10.
    std::optional<Long> SampleVolume();

    std::optional<Long> MouseScratchSpeed();

    /// The percent at which the scroller reads as this mouse speed.
    static Long percentOfMouseSpeed(Long speed);

    /// 0 to kFullVolume: the sample volume, faded out as the crossfader goes left of the middle.
    Long scratchVolume();

    void SetFaderValue(Long percent);
    void SetMouseSpeedValue(Long percent);
    void SetSampleVolume(Long thousandths);
    void ShowScratchSample(std::string name);
    void SetScratchPegel(Long permille);

private:
    std::optional<Long> MouseSpeedValue();
    std::optional<Long> percentFromBottom(std::string_view name);
    double faderPosition();

    /// Not finite for a scroller without a reading.
    double percentTravelled(std::string_view name, std::string_view length, std::string_view head);

    Tables& tables_;
    NamedValues& values_;
    Painter& painter_;
    Scrollers& scrollers_;
    Sliders& sliders_;
};

} // namespace zomi
