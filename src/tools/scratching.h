#pragma once

#include "tools/scratch_display.h"
#include "tools/turntables.h"

namespace zomi {

constexpr std::string_view kLiveButton = "scratch_live";
constexpr std::string_view kRecButton = "scratch_rec";

/// Scratching on the right turntable: the pointer moves the sample from the needle, heard live and
/// optionally recorded as a flow.
class Scratching {
public:
    Scratching(ScratchState& state, zm_Scratch& display, engines::ScratchEngine& engine,
               DeskControls& desk, Turntables& turntables, Switches& switches, Stage& stage,
               platform::Desktop& desktop, platform::Files& files)
        : state_(state), display_(display), engine_(engine), desk_(desk), turntables_(turntables),
          switches_(switches), stage_(stage), desktop_(desktop), files_(files) {}

    /// Comes before either start below; on its own it turns table and needle without sound.
    void ScratchModeStart() { state_.ScratchRunning = true; }
    void ScratchModeStop();

    void StartLiveScratch();
    void StopLiveScratch();
    void StartRecScratch();
    void StopRecScratch();

    /// What a press does while scratching runs.
    void interrupt();

    /// Ends whatever runs when the scene closes, and gives the pointer back.
    void sceneCloses();

    void ScratchTick();

    /// Does nothing while there is no scene window.
    void HideMousePointer();

private:
    /// False when there is no scene window to scratch in.
    bool startPlayback();
    void PaintActualFaden(Long X);
    void ShowMousePointer() { desktop_.setPointer(platform::PointerShape::Default); }
    void LiveButtonPassive() { switches_.SetButtonState(kLiveButton, kPassive); }
    void RecButtonPassive() { switches_.SetButtonState(kRecButton, kPassive); }

    ScratchState& state_;
    zm_Scratch& display_;
    engines::ScratchEngine& engine_;
    DeskControls& desk_;
    Turntables& turntables_;
    Switches& switches_;
    Stage& stage_;
    platform::Desktop& desktop_;
    platform::Files& files_;

    /// Where the needle stood at the start, as a share of the wave.
    double FadenStart = 0;
};

/// A wave's length in whole milliseconds; 0 for one that cannot be read.
double waveLengthMs(engines::ScratchEngine& engine, std::string_view path);

/// The engine takes start positions in multiples of 8.
Wide alignedStart(double position);

} // namespace zomi
