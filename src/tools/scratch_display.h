#pragma once

#include "tools/desk_controls.h"
#include "tools/wave_window.h"

namespace zomi {

/// The scene's press handler, to which the display hands its presses while scratching runs.
class ScenePress : public Interface {
public:
    virtual void SzeneMouseDown(Point position) = 0;
};

struct ScratchState {
    /// The pointer turns the right turntable.
    bool ScratchRunning = false;
    bool LiveScratchOn = false;
    bool RecScratchOn = false;
    /// The crossfader's left share when the scratching began.
    Long FaderLock = 0;
};

/// The scratch display: the wave, the needle from which a take starts, and the flow. A press places
/// the needle or, with the pen, draws a flow. There is one for the library.
class zm_Scratch final : public WaveWindow {
public:
    zm_Scratch(Surroundings surroundings, engines::ScratchEngine& engine, DeskControls& desk,
               const ScratchState& state, WorkLists& work, ScenePress& scenePress, HostEvents& host,
               platform::Files& files)
        : WaveWindow(surroundings, engine), desk_(desk), state_(state), work_(work),
          scenePress_(scenePress), host_(host), files_(files) {}

    /// The host's flow, and the working copy that drawing and recording write.
    std::string floFile;
    std::string TmpFile;
    std::string SaveFile;

    void Start() override;
    void unload() override;

    /// Ends playback, and draws the needle where it is and the host's flow too.
    void CloseScratchRestart() override;

    /// Ends playback and releases the picture.
    void Ende();

    // None of these repaints.
    void SetFloFile(std::string pfad) { floFile = std::move(pfad); }
    void SetTmpFile(std::string tmpFilePath) { TmpFile = std::move(tmpFilePath); }
    void SetSaveFile(std::string pfad) { SaveFile = std::move(pfad); }
    void SetScratchFadenPos(Long fadenPosition) { FadenPos = fadenPosition; }
    void SetMouseSpeedScratch(Long mousespeed) { MouseSpeedScratch = mousespeed; }

    void usePen(bool pen);

    const std::string& wavFile() const { return WavFile; }
    Long mouseSpeed() const { return MouseSpeedScratch; }

    /// The needle's share of a whole that is spread over the picture's width.
    double atNeedle(double whole) const;

    /// Puts the needle at a share of the width, and shows it without a flow.
    void moveNeedleTo(double share);

    void BildNeu(const std::string& floFilePath) { PaintFadenFlow(floFilePath); }
    void PaintTempFadenFlow() { PaintFadenFlow(TmpFile); }

    /// One tick while the needle is held.
    void ScratchControl() { PaintFadenFlow(TmpFile); }

private:
    void PaintFaden();
    void PaintFadenFlow(const std::string& floFilePath);

    void Form_MouseDown(Point position);
    void Form_MouseMove(platform::PointerEvent event);
    void Form_MouseUp();

    DeskControls& desk_;
    const ScratchState& state_;
    WorkLists& work_;
    ScenePress& scenePress_;
    HostEvents& host_;
    platform::Files& files_;

    /// The needle, in pixels of the picture.
    Long FadenPos = 0;
    Long MouseSpeedScratch = DeskControls::kFullMouseSpeed;
    bool FadenDragging = false;
    bool penChosen_ = false;
};

} // namespace zomi
