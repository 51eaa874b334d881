#include "tools/desk_controls.h"

namespace zomi {
namespace {

constexpr std::string_view kVolumeScroller = "SAMPLEVOL_SCROLLER";

} // namespace

double DeskControls::percentTravelled(std::string_view name, std::string_view length,
                                      std::string_view head) {
    const auto value = [&](std::string_view valueName) {
        return values_.number(name, valueName).value_or(0);
    };
    const Long centre = value("startwert");
    return ScrollerAxis{.length = value(length), .head = value(head)}.travelled(centre, 100);
}

double DeskControls::faderPosition() {
    return percentTravelled(kFaderScroller, "width", "pointerwidth");
}

std::optional<Long> DeskControls::percentFromBottom(std::string_view name) {
    return roundToLong(100 - percentTravelled(name, "height", "pointerheight"));
}

std::optional<Long> DeskControls::FaderValueL() {
    return roundToLong(faderPosition());
}

std::optional<Long> DeskControls::FaderValueR() {
    return roundToLong(100 - faderPosition());
}

std::optional<Long> DeskControls::SampleVolume() {
    const auto percent = percentFromBottom(kVolumeScroller);
    return percent ? narrow(Wide{*percent} * 10) : std::nullopt;
}

std::optional<Long> DeskControls::MouseSpeedValue() {
    return percentFromBottom(kMouseSpeedScroller);
}

// Two straight lines that meet in the middle of the scroller, at half speed.

std::optional<Long> DeskControls::MouseScratchSpeed() {
    const auto percent = MouseSpeedValue();
    if (!percent)
        return std::nullopt;
    return narrow(*percent < 50 ? Wide{*percent} * 8 + kSlowestMouseSpeed : Wide{*percent} * 10);
}

Long DeskControls::percentOfMouseSpeed(Long speed) {
    const double percent = speed >= 500 ? speed / 10.0 : (speed - 1.0 * kSlowestMouseSpeed) / 8;
    return roundToLong(percent).value_or(0);
}

Long DeskControls::scratchVolume() {
    constexpr double kLoudest = kFullVolume;
    const Long left = FaderValueL().value_or(50);
    const Long right = FaderValueR().value_or(50);
    double volume = SampleVolume().value_or(1000) * kLoudest / 1000;
    if (left < right)
        volume *= (100.0 - right) * 2 / 100;
    return roundToLong(std::clamp(volume, 0.0, kLoudest)).value_or(0);
}

void DeskControls::SetFaderValue(Long percent) {
    scrollers_.SetScrollerPercent(kFaderScroller, percent);
}

void DeskControls::SetMouseSpeedValue(Long percent) {
    scrollers_.SetScrollerPercent(kMouseSpeedScroller, percent);
}

void DeskControls::SetSampleVolume(Long thousandths) {
    scrollers_.SetScrollerValue(kVolumeScroller, thousandths);
}

void DeskControls::ShowScratchSample(std::string name) {
    painter_.showCaption(tables_.Bitmaps.find("scratch_name_p"),
                         tables_.Buttons.find("SCRATCH_SAMPLENAME"), std::move(name));
}

void DeskControls::SetScratchPegel(Long permille) {
    sliders_.SetSliderStartWert(tables_.Buttons.numberOf("SCRATCH_PEGEL_METER"), permille);
}

} // namespace zomi
