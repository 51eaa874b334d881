#pragma once

#include "elements/step_matrix.h"
#include "elements/switches.h"
#include "platform/clock.h"

namespace zomi {

/// Walks through the pattern by the host's play time: lights step and page, highlights the step's
/// cell and makes up a level for the meters. The sound is the host's business.
class BarLine {
public:
    /// What GetMatrixWert() answers in place of a row.
    enum NoRow : Long { EmptyStep = -1, CutStep = -2, BeyondPattern = -3, PatternOver = -4 };

    BarLine(StepMatrix& matrix, Switches& switches, Commands& commands, platform::Clock& clock)
        : matrix_(matrix), switches_(switches), commands_(commands), clock_(clock) {}

    /// A sixteenth note at 140 beats per minute, to the digits that hosts compute with.
    static constexpr double kStepMs = 107.142857142857;

    /// What the volume sliders show, from 0 to about 1.
    double PlayVolume = 0;

    bool isOn() const { return TaktleisteOn; }

    void SetPlayTime(double milliseconds);

    /// The set cell of a step, counted from 0 at the bottom row.
    Long GetMatrixWert(Long step) const;

    /// A bar line that is on is first stopped by command.
    void start();
    void stop();

    /// Off, without touching the scene.
    void reset();

    /// Sets the transport buttons as they stand while the host records the pattern.
    void showRecording();

    /// Shows a page of the pattern; other numbers repaint the one that is shown.
    void showPage(Long page);

    /// Follows the switch that says whether a page plays; other numbers change no page.
    void updatePlayingPage(Long page);

    /// Call it on every tick while the bar line is on.
    void TaktleisteTick();

private:
    struct Place {
        /// From 1 to 16, like the step lights.
        Long column = 0;
        Long page = 0;
    };

    Place placeOf(Long step) const;
    bool hasReachedEnd(double endTime);
    void enter(Place place);
    void leave(Place place);
    void removeHighlight();

    StepMatrix& matrix_;
    Switches& switches_;
    Commands& commands_;
    platform::Clock& clock_;

    double PlayTime = 0;
    double PrevPlayTime = 0;
    /// Known before the clock first runs, so that the end of the pattern is too.
    double TaktStepMs = kStepMs;
    bool TaktleisteOn = false;
    bool TaktEnd = false;
    /// Counted from 1; below that when none is shown.
    Long TaktLastStep = 0;
    /// The column that was highlighted last, from 1 to 16.
    Long TaktColumn = 1;
};

} // namespace zomi
