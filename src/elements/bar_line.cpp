/*
 * Follows the host's play time through the step pattern and shows the current step by lights and a
 * highlighted matrix column. The host's time is stored first; each tick then turns it into a step
 * number, and when that differs from the last one, leaves the old step's place and enters the new
 * one. Steps count through the playing pages only, while highlights are drawn just for the page in
 * view. Starting resets the remembered step, and a tick past the end of a pattern that does not
 * loop issues the stop command.
 */
#include "elements/bar_line.h"

#include <utility>

namespace zomi {
namespace {

constexpr std::string_view kStepLights = "takt";
constexpr std::string_view kPageLights = "RadioLed";

std::string stepLight(Long column) {
    return "takt" + std::to_string(column);
}

} // namespace

void BarLine::SetPlayTime(double milliseconds) {
    PrevPlayTime = PlayTime;
    // However late the host's first report comes, the first step is not skipped.
    PlayTime = PrevPlayTime == 0 && milliseconds != 0 ? 1.0 : milliseconds;
}

// Here step counts from 0, while placeOf() counts from 1. With looping on and 32 steps, step 35 is
// read as 35 % 32 + 1 = 4. For a note the row is turned round, so row 0 gives the highest value,
// kRows - 1.
Long BarLine::GetMatrixWert(Long step) const {
    const Long steps = matrix_.playingPages.steps();
    if (steps == 0 || step < 0)
        return BeyondPattern;
    if (step >= steps && !switches_.isActive("loop"))
        return steps * TaktStepMs < PlayTime ? PatternOver : BeyondPattern;

    const Place place = placeOf(step % steps + 1);
    if (const auto row = matrix_.pattern().topRow(place.column - 1, place.page))
        return Pattern::kRows - 1 - *row;
    return switches_.isActive("cut") ? CutStep : EmptyStep;
}

// Expects a step of at least 1. Step kColumns + 1 is column 1 of the playing page at index 1,
// which need not be page 2.
BarLine::Place BarLine::placeOf(Long step) const {
    return {(step - 1) % Pattern::kColumns + 1,
            matrix_.playingPages.at((step - 1) / Pattern::kColumns)};
}

void BarLine::start() {
    if (TaktleisteOn) {
        switches_.SetButtonState("play", kActive);
        commands_.ExecuteBefehl("StopTaktLeiste", "", {});
    }
    TaktleisteOn = true;
    TaktEnd = false;
    switches_.ResetRadioGroup(kStepLights);
    // No step has this number, so the next tick does not mistake its step for one already shown,
    // and finds no earlier place to leave.
    TaktLastStep = -1;
    TaktColumn = 1;
    switches_.setWithoutRepaint(stepLight(1), kPassive);
}

void BarLine::stop() {
    removeHighlight();
    reset();
    switches_.ResetRadioGroup(kStepLights);
    switches_.ResetRadioGroup(kPageLights);
}

void BarLine::reset() {
    TaktleisteOn = false;
    TaktEnd = false;
    PlayVolume = 0;
}

void BarLine::showRecording() {
    switches_.SetButtonState("loop", kPassive);
    switches_.SetButtonState("rec", kActive);
    switches_.SetButtonState("play", kActive);
}

void BarLine::showPage(Long page) {
    matrix_.setView(page);
    matrix_.ShowMatrixView();
    switches_.ResetRadioGroup(kStepLights);
}

void BarLine::updatePlayingPage(Long page) {
    switches_.ResetRadioGroup(kStepLights);
    // This needs the old TaktColumn, so it has to come before the column is set back to 1 below.
    removeHighlight();
    const std::string name = "active" + std::to_string(page);
    if (page >= 1 && page <= Pattern::kPages && switches_.exists(name))
        matrix_.playingPages.set(page, switches_.isActive(name));
    if (TaktleisteOn) {
        TaktColumn = 1;
        switches_.setWithoutRepaint(stepLight(1), kPassive);
    }
}

void BarLine::removeHighlight() {
    // TaktColumn counts from 1, the matrix's columns from 0.
    matrix_.PaintMatrixColumn(TaktColumn - 1, kActive);
}

void BarLine::TaktleisteTick() {
    TaktStepMs = kStepMs;
    const Long steps = matrix_.playingPages.steps();
    // The end is checked before the step is worked out, because the modulo below would wrap a
    // finished pattern round to its beginning.
    if (hasReachedEnd(steps * TaktStepMs)) {
        commands_.ExecuteBefehl("StopTaktleiste", "", {});
        switches_.SetButtonState("play", kPassive);
        return;
    }

    const Long elapsed = floorToLong(PlayTime / TaktStepMs).value_or(-1);
    // With 32 steps of 100 ms, a time of 3450 gives elapsed 34 and step 3. Step 0 means no place
    // at all: the old one is left and none is entered.
    const Long step = steps > 0 && elapsed >= 0 ? elapsed % steps + 1 : 0;
    // Several ticks can fall within one step; only the first of them repaints and draws a new
    // volume.
    if (step == TaktLastStep)
        return;

    // Leaving comes first, because after a change of pages both steps can fall on one place.
    if (const Long previous = std::exchange(TaktLastStep, step); previous >= 1)
        leave(placeOf(previous));
    if (step >= 1)
        enter(placeOf(step));
}

bool BarLine::hasReachedEnd(double endTime) {
    if (!(endTime < PlayTime) || switches_.isActive("loop"))
        return false;
    // A time left over from the last run does not end this one; the host has to move it first.
    if (PlayTime != PrevPlayTime)
        TaktEnd = true;
    // Once set, TaktEnd stays so until start() or reset(), even if the time then stands still.
    return TaktEnd;
}

void BarLine::enter(Place place) {
    // The page light changes before the view is checked, so it follows the playing page even while
    // another is shown. It is touched only in column 1 and only if passive, which spares a single
    // repeating page the repaint.
    if (const std::string light = "led" + std::to_string(place.page);
        place.column == 1 && switches_.isPassive(light)) {
        switches_.ResetRadioGroup(kPageLights);
        switches_.SetButtonState(light, kActive);
    }
    if (place.page != matrix_.view())
        return;

    TaktColumn = place.column;
    switches_.SetButtonState(stepLight(place.column), kActive);
    // The result of painting chooses the volume range: if random() gives 0.4, the volume is 0.8 on
    // true, and on false 0.1, or 0 with "cut" active.
    if (matrix_.PaintMatrixColumn(place.column - 1, kPassiveRollover))
        PlayVolume = clock_.random() * 0.5 + 0.6;
    else
        PlayVolume = switches_.isActive("cut") ? 0 : clock_.random() * 0.25;
}

void BarLine::leave(Place place) {
    if (place.page != matrix_.view())
        return;
    switches_.SetButtonState(stepLight(place.column), kPassive);
    matrix_.PaintMatrixColumn(place.column - 1, kActive);
}

} // namespace zomi
