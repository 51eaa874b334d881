/*
 * Gives an element its look under the pointer and later takes it back. A call of enter switches
 * the state, paints the look and puts the element into FadingElements with a start time.
 * FadeRollover, called per tick for a listed element, renews that time while the pointer is still
 * there, then has blend mix the look away and in the end restores the resting state. State decides
 * throughout which pair of images is used.
 */
#include "host/rollovers.h"

#include "engines/blender.h"

namespace zomi {
namespace {

/// The look is held for the first half of this time, and fades during the second.
constexpr platform::Milliseconds kFadeTime = 500;

} // namespace

void Rollovers::enter(Long index, bool scratching) {
    ButtonInfo* element = tables_.Buttons.find(index);
    if (!element)
        return;

    // An element that is entered again while it fades counts as passive, so its look returns in
    // full and the time starts anew.
    const bool fading =
        element->inState(kPassiveRollover) && work_.FadingElements.KeyExists(element->Name);
    const bool passive = element->inState(kPassive) || element->State.empty() || fading;
    if (passive && !scratching && containsNoCase(element->SubTyp, "offrollover")) {
        element->State = kPassiveRollover;
        painter_.paintLook(element->PassiveRollover, *element);
    } else if (element->inState(kActive) && containsNoCase(element->SubTyp, "onrollover")) {
        element->State = kActiveRollover;
        painter_.paintLook(element->ActiveRollover, *element);
    } else {
        // Nothing was painted, so nothing may be listed as fading.
        return;
    }
    work_.FadingElements.add(element->Name, index);
    element->FadeStartTime = clock_.now();
}

void Rollovers::FadeRollover(Long index) {
    ButtonInfo* element = tables_.Buttons.find(index);
    if (!element || element->inState(kActive) || element->inState(kPassive))
        return;
    if (element->rect().surrounds(input_.PointerX, input_.PointerY)) {
        // The start time moves along while the pointer is here, so the fade counts from the last
        // tick that found it on the element.
        element->FadeStartTime = clock_.now();
        return;
    }

    // Up to 250 ms nothing is painted and the look stays. At 300 ms the factor is 200 / 500 = 0.4,
    // and past 500 ms the resting look returns.
    const platform::Milliseconds elapsed = clock_.now() - element->FadeStartTime;
    if (elapsed > kFadeTime) {
        work_.FadingElements.remove(element->Name);
        if (element->inState(kPassiveRollover) || element->inState(kActiveRollover)) {
            // The state is set before the painting, which is given only the element's name.
            element->State = element->inState(kActiveRollover) ? kActive : kPassive;
            painter_.PaintButton(element->Name);
        }
    } else if (elapsed > kFadeTime / 2) {
        blend(*element, static_cast<float>(kFadeTime - elapsed) / kFadeTime);
    }
}

// Mixes into a bitmap from TargetBitmaps, so both source images stay as they were for the next
// tick. If one of the three has no image, nothing is painted, and the look stays until
// FadeRollover ends it.
void Rollovers::blend(const ButtonInfo& element, float factor) {
    const bool active = element.inState(kActiveRollover);
    if (!active && !element.inState(kPassiveRollover))
        return;
    const std::string& rolloverName = active ? element.ActiveRollover : element.PassiveRollover;
    const BitmapInfo* resting = tables_.Bitmaps.find(active ? element.Active : element.Passive);
    const BitmapInfo* rollover = tables_.Bitmaps.find(rolloverName);
    const BitmapInfo* target = tables_.TargetBitmaps.find(rolloverName);
    const auto hasImage = [](const BitmapInfo* bitmap) { return bitmap && bitmap->SourceDC; };
    if (!hasImage(resting) || !hasImage(rollover) || !hasImage(target))
        return;

    engines::Blender blender;
    blender.SetDimensions(element.Width, element.Height);
    blender.SetSource0(*resting->SourceDC, resting->origin());
    blender.SetSource1(*rollover->SourceDC, rollover->origin());
    blender.SetDestination(*target->SourceDC, target->origin());
    blender.Begin();
    blender.SetParam("Mode", engines::Blender::kCrossFade);
    blender.Blend(factor);
    blender.End();
    painter_.PaintBitmap(*target, element.rect());
}

} // namespace zomi
