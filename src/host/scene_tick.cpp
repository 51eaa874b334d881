/*
 * Advances by one step whatever runs or is held: speech, tips and bar line first, then matrix,
 * scratching and turntables, and last the sliders, scrollers and fading rollovers. The work lists,
 * filled elsewhere, decide which elements get a turn.
 */
#include "host/scene_tick.h"

namespace zomi {

void SceneTick::SzenenTick() {
    workers_.robot.finishUtterance();
    workers_.tips.update(clock_.now());
    if (workers_.barLine.isOn())
        workers_.barLine.TaktleisteTick();
    work_.MatrixHeld.forEach([this](Long index) { workers_.matrix.MatrixClick(index); });

    if (scratchState_.ScratchRunning)
        workers_.scratching.ScratchTick();
    work_.RunningTables.forEach([this](Long) { workers_.turntables.TurnTableTick_L(); });
    work_.ScratchHeld.forEach([this](Long index) { ScratchElementTick(index); });

    updateVolumeSliders();
    work_.SliderDrags.forEach([this](Long index) { workers_.sliders.SliderDrag(index); });
    work_.ScrollerDrags.forEach([this](Long index) { workers_.scrollers.ScrollerDrag(index); });
    // Backwards, because FadeRollover removes an entry from this same list when its time is up.
    work_.FadingElements.forEachBackwards(
        [this](Long index) { workers_.rollovers.FadeRollover(index); });
}

void SceneTick::ScratchElementTick(Long index) {
    const ButtonInfo* element = tables_.Buttons.find(index);
    if (element && equalsNoCase(element->Name, "ZM_SCRATCH"))
        workers_.scratchDisplay.ScratchControl();
}

void SceneTick::updateVolumeSliders() {
    const double level = workers_.barLine.PlayVolume;
    if (!workers_.barLine.isOn()) {
        // Forgetting the level makes the first tick after switching on update the sliders, even if
        // the level is the same.
        shownVolume_.reset();
    } else if (const std::pair wanted(tables_.generation, level); shownVolume_ != wanted) {
        // The generation is compared along with the level, so the sliders of newly built records
        // are set although the volume has not changed.
        shownVolume_ = wanted;
        work_.VolumeSliders.forEach(
            [&](Long index) { workers_.sliders.UpdateVolumeSlider(index, level); });
    }
}

} // namespace zomi
