#include "elements/sliders.h"

namespace zomi {
namespace {

// A division by zero gives a value that is not finite, which no rounding to Long accepts; so
// degenerate geometry leaves the fields as they are.

double distance(Long from, Long to) {
    return static_cast<double>(Wide{to} - from);
}

std::optional<Long> frameOf(const ButtonInfo& slider, Long value) {
    return roundToLong(distance(slider.Min, value) / distance(slider.Min, slider.Max) *
                       slider.Phases);
}

void placeSliderKnob(ButtonInfo& slider) {
    if (slider.Max == slider.Min) {
        slider.PointerPosition = slider.PointerMin;
        return;
    }
    const double share = distance(slider.Min, slider.StartWert) / distance(slider.Min, slider.Max);
    assignIfAny(
        slider.PointerPosition,
        roundToLong(share * distance(slider.PointerMin, slider.PointerMax) + slider.PointerMin));
    assignIfAny(slider.DefaultPhase, frameOf(slider, slider.StartWert));
}

/// False when the knob has a range of values but no angle to turn through.
bool placeRotaryKnob(ButtonInfo& knob) {
    for (Long* angle : {&knob.PointerMax, &knob.PointerMed, &knob.PointerMin})
        if (*angle < 0)
            *angle += 360;
    knob.Orientation = "right";

    if (knob.Max == knob.Min) {
        knob.PointerPosition = knob.PointerMin;
        return true;
    }
    if (knob.PointerMax == knob.PointerMin)
        return false;

    const bool throughZero = knob.PointerMax < knob.PointerMin;
    const double span = distance(knob.PointerMin, knob.PointerMax) + (throughZero ? 360 : 0);
    assignIfAny(knob.PointerPosition, roundToLong(span / distance(knob.Min, knob.Max) *
                                                  distance(knob.Min, knob.StartWert)));
    if (throughZero)
        assignIfAny(knob.DefaultPhase, roundToLong(knob.Phases / span * knob.PointerPosition));
    else if (knob.Phases != 0)
        assignIfAny(knob.DefaultPhase, roundToLong(knob.PointerPosition / (span / knob.Phases)));
    return true;
}

/// The frames of a vertical slider stand side by side, all others one below the other.
void selectFrame(const ButtonInfo& element, BitmapInfo& strip) {
    // A value at the end of the range, or a level a little beyond it, names the frame after the
    // last one, which the strip does not have.
    const Wide frame = element.Phases > 0 ? std::min(element.DefaultPhase, element.Phases - 1)
                                          : element.DefaultPhase;
    if (element.isVertical()) {
        strip.Top = 0;
        assignIfAny(strip.Left, narrow(frame * element.Width));
    } else {
        strip.Left = 0;
        assignIfAny(strip.Top, narrow(frame * element.Height));
    }
    strip.Width = element.Width;
    strip.Height = element.Height;
}

} // namespace

void UpdateSliderFrame(const ButtonInfo& slider, BitmapInfo& strip) {
    const auto offset = [&](Wide frameLength) {
        const Wide wanted = slider.DefaultPhase * frameLength;
        const Wide end = slider.Phases * frameLength;
        return narrow(wanted < 0 ? 0 : wanted >= end ? end - frameLength : wanted);
    };
    if (slider.isHorizontal())
        assignIfAny(strip.Top, offset(slider.Height));
    else if (slider.isVertical())
        assignIfAny(strip.Left, offset(slider.Width));
}

void Sliders::InitSliderGeometry(Long index) {
    const TraceScope scope(trace_, "");
    ButtonInfo* element = tables_.Buttons.find(index);
    if (!element)
        return;

    if (element->isKind("turn")) {
        if (!placeRotaryKnob(*element))
            dialogs_.showMessage(
                element->Name + " Anfangs und Endwert des Drehreglers dürfen nicht übereinstimmen");
    } else if (element->isKind("slider") || element->isKind("volumeslider")) {
        placeSliderKnob(*element);
        if (!element->isHorizontal() && !element->isVertical())
            return;
    } else {
        return;
    }

    element = tables_.Buttons.find(index);
    if (BitmapInfo* strip = element ? tables_.Bitmaps.find(element->Passive) : nullptr)
        selectFrame(*element, *strip);
}

bool Sliders::grab(ButtonInfo& slider, Point pointer) {
    const bool horizontal = slider.isHorizontal();
    if (equalsNoCase(slider.Behave, "jump") || (!horizontal && !slider.isVertical()))
        return false;

    const Long at = horizontal ? pointer.x : pointer.y;
    const auto centre =
        static_cast<double>(horizontal ? Wide{slider.Left} + slider.PointerPosition
                                       : slider.rect().bottom() - slider.PointerPosition);
    const double reach = (horizontal ? slider.PointerWidth : slider.PointerHeight) / 2.0;
    slider.DragPosition = static_cast<float>(at);
    return roundHalfEven(centre - reach) < at && at < roundHalfEven(centre + reach);
}

void Sliders::SliderDrag(Long index) {
    ButtonInfo* slider = tables_.Buttons.find(index);
    if (!slider)
        return;

    const bool horizontal = slider->isHorizontal();
    const double at = horizontal ? input_.PointerX : input_.PointerY;
    if (const Long moved = roundToLong(at - slider->DragPosition).value_or(0); moved != 0) {
        const double start = horizontal ? slider->Left : slider->Top;
        const double length = horizontal ? slider->Width : slider->Height;
        const double reach = (horizontal ? slider->PointerWidth : slider->PointerHeight) / 2.0;
        if (!input_.continueDrag(at, roundHalfEven(start + reach),
                                 roundHalfEven(start + length - reach)))
            return;
        slider->DragPosition = static_cast<float>(at);
        moveKnob(index, horizontal ? moved : saturate(-Wide{moved}));
    }
    commands_.ExecuteBefehl("SliderChanged", std::to_string(index), {});
}

void Sliders::moveKnob(Long index, Long pixels) {
    ButtonInfo& slider = *tables_.Buttons.find(index);
    const Long low = slider.PointerMin;
    const Long high = slider.PointerMax;
    const Long wanted = saturate(Wide{slider.PointerPosition} + pixels);
    slider.PointerPosition = wanted < low ? low : std::min(wanted, high);

    const double perPixel = distance(slider.Min, slider.Max) / distance(low, high);
    slider.StartWert =
        roundToLong(perPixel * distance(low, slider.PointerPosition) + slider.Min).value_or(0);
    slider.DefaultPhase = frameOf(slider, slider.StartWert).value_or(0);
    if (BitmapInfo* strip = tables_.Bitmaps.find(slider.Passive))
        UpdateSliderFrame(slider, *strip);

    persistence_.SetPersistentValue(slider.Name, std::to_string(slider.StartWert));
    paintStrip(index);
}

void Sliders::SetSliderStartWert(Long index, Long level) {
    ButtonInfo* slider = tables_.Buttons.find(index);
    if (!slider)
        return;
    // A little more than a thousand, so that full level stays short of the end of the strip.
    constexpr double kFullScale = 1010;
    if (const auto range = narrow(Wide{slider->Max} - slider->Min))
        if (const auto product = narrow(Wide{*range} * level))
            assignIfAny(slider->StartWert, roundToLong(*product / kFullScale));
    InitSliderGeometry(index);
    paintStrip(index);
}

void Sliders::UpdateVolumeSlider(Long index, double level) {
    ButtonInfo* slider = tables_.Buttons.find(index);
    if (!slider)
        return;
    const std::string name = slider->Name;
    assignIfAny(slider->StartWert,
                floorToLong(distance(slider->Min, slider->Max) * level + slider->Min));
    InitSliderGeometry(index);
    painter_.PaintButton(name);
}

void Sliders::paintStrip(Long index) {
    if (const ButtonInfo* slider = tables_.Buttons.find(index))
        painter_.paintLook(slider->Passive, *slider);
}

} // namespace zomi
