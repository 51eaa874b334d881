/*
 * Completes elements after reading: setUp() brings back the stored value first, then does what the
 * element's kind needs, and InitButtons() runs the same over the whole table.
 */
#include "elements/element_preparation.h"

namespace zomi {

void ElementPreparation::setUp(Long index) {
    const unsigned reading = tables_.generation;
    restoreValue(index);
    // A new generation means that the tables changed during the restoring, so index can no longer
    // be relied on. For the same reason the element is looked up only after this check.
    if (tables_.generation != reading)
        return;

    ButtonInfo& element = *tables_.Buttons.find(index);
    if (element.isKind("volumeslider")) {
        work_.VolumeSliders.add(element.Name, index);
    } else if (element.isKind("scroller")) {
        // Added as Wide, so a sum beyond the range of Long is cut to its limit instead of
        // overflowing.
        if (const auto axis = ScrollerAxis::of(element))
            element.PointerPosition = saturate(Wide{axis->origin} + element.StartWert);
        renewScrollerLimits(element);
    } else if (element.isSliderOrKnob()) {
        sliders_.InitSliderGeometry(index);
    }
}

void ElementPreparation::InitButtons() {
    const TraceScope scope(trace_, "InitButtons");
    tables_.forEachElement([this](Long index) { setUp(index); });
}

void ElementPreparation::restoreValue(Long index) {
    const std::string scope = tables_.Buttons.find(index)->Persistent;
    if (equalsNoCase(scope, "global") || equalsNoCase(scope, "preset")) {
        stored_.UebertragePersistenz(index);
    } else if (equalsNoCase(scope, "presetspecial")) {
        // Hosts know this scope by its two rounds of events.
        stored_.UebertragePersistenz(index);
        stored_.UebertragePersistenz(index);
    } else if (equalsNoCase(scope, "plixa")) {
        matrix_.restore();
    }
}

} // namespace zomi
