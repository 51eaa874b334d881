/*
 * Carries state between elements and their persistent values, in a direction that depends on
 * whether a value is stored. The kind of an element decides which part of it is carried: the
 * number of a slider, the state of a button, or what the equalizer or list holds.
 * ApplyPersistence() wraps this transfer with a scope check, the slider geometry and a repaint.
 * Elements are looked up again by index after calls that can reach the host, so no pointer is kept
 * across them.
 */
#include "elements/stored_values.h"

namespace zomi {

StoredValues::Kind StoredValues::kindOf(const ButtonInfo& element) {
    if (element.isSliderOrKnob())
        return Kind::Slider;
    for (const std::string_view word : {"on", "off", "onoff", "onrollover", "offrollover",
                                        "onrolloveroff", "onoffrollover", "onrolloveroffrollover"})
        if (element.isKind(word))
            return Kind::Button;
    if (element.isKind("Zm_Equilizer"))
        return Kind::Equalizer;
    return element.isKind("Zm_Samplelist") ? Kind::List : Kind::None;
}

void StoredValues::UebertragePersistenz(Long index) {
    const TraceScope scope(trace_, "UebertragePersistenz");
    const ButtonInfo* found = tables_.Buttons.find(index);
    if (!found)
        return;
    // Copied because the element behind the pointer may be gone once the value has been fetched.
    const std::string name = found->Name;
    const Kind kind = kindOf(*found);

    std::string value = persistence_.GetPersistentValue(name);
    const bool isStored = !value.empty();
    // Hosts see a restored value twice, and what they make of the second one counts.
    if (isStored && kind != Kind::None)
        value = persistence_.GetPersistentValue(name);

    if (ButtonInfo* element = tables_.Buttons.find(index)) {
        if (isStored)
            restore(*element, kind, value);
        else
            store(*element, kind);
    }
}

// A list has no branch here: without a stored pick, nothing is written for it.
void StoredValues::store(const ButtonInfo& element, Kind kind) {
    if (kind == Kind::Slider)
        persistence_.SetPersistentValue(element.Name, std::to_string(element.StartWert));
    else if (kind == Kind::Button)
        persistence_.SetPersistentValue(element.Name, element.State);
    else if (kind == Kind::Equalizer)
        persistence_.SetPersistentValue(element.Name, equalizer_.GetEqualizerState(element.Name));
}

void StoredValues::restore(ButtonInfo& element, Kind kind, const std::string& value) {
    switch (kind) {
    case Kind::Slider:
        // Text that is not a number leaves StartWert as it was, but the limits below still apply
        // to it.
        assignIfAny(element.StartWert, toLong(value));
        // With Min 0 and Max 100, a stored 130 becomes 100. Min is applied last and wins should it
        // exceed Max, a case that std::clamp does not allow.
        element.StartWert = std::max(std::min(element.StartWert, element.Max), element.Min);
        break;
    case Kind::Button:
        element.State = value;
        break;
    case Kind::Equalizer:
        equalizer_.SetEqualizerState(value + std::string(kItemSeparator) + element.Name);
        break;
    case Kind::List:
        // Also before the list has its window, or filling it would overwrite the stored pick.
        if (const auto position = toLong(value))
            list_.SetListEntryActive(*position);
        break;
    case Kind::None:
        break;
    }
}

void StoredValues::ApplyPersistence(std::string_view scope, Long index) {
    const TraceScope traced(trace_, "");
    const ButtonInfo* element = tables_.Buttons.find(index);
    if (!element || !equalsNoCase(element->Persistent, scope))
        return;
    UebertragePersistenz(index);
    // Has to follow the transfer, as knob position and frame are derived from StartWert.
    sliders_.InitSliderGeometry(index);

    element = tables_.Buttons.find(index);
    if (!element)
        return;
    if (!element->isSliderOrKnob()) {
        painter_.PaintButton(element->Name);
    } else if (BitmapInfo* strip = tables_.Bitmaps.find(element->Passive)) {
        // The strip must point at the element's frame before it is painted. A slider whose strip
        // is not found is not painted at all.
        UpdateSliderFrame(*element, *strip);
        painter_.PaintBitmap(*strip, element->rect());
    }
}

} // namespace zomi
