#pragma once

#include "elements/element_window.h"
#include "engines/scratch_engine.h"

namespace zomi {

/// An element window that shows the scratch engine's picture. The engine has one picture for all,
/// so each window keeps a copy of what it showed last.
class WaveWindow : public ElementWindow {
public:
    WaveWindow(Surroundings surroundings, engines::ScratchEngine& engine)
        : ElementWindow(surroundings), engine_(engine) {}

    /// Draws nothing.
    void SetWavFile(std::string pfad) { WavFile = std::move(pfad); }

    /// Draws the wave into the engine's picture.
    void LadeSample();

    /// Draws the picture anew from the wave file, and shows it.
    virtual void CloseScratchRestart() = 0;

    void unload() override { window_.reset(); }

protected:
    /// Takes the element's size, and shows the window where there is a display.
    void open(platform::WindowEvents events);

    /// Gives the engine a new picture of this window's size and colour.
    void createPicture();

    void showPicture();

    engines::ScratchEngine& engine_;
    std::unique_ptr<platform::Canvas> window_;
    std::string WavFile;
    Long ScratchWidth = 0;
    Long ScratchHeight = 0;

private:
    void SetForeColorRGB();
};

/// Shows one wave file, and no more.
class zm_WaveShow final : public WaveWindow {
public:
    using WaveWindow::WaveWindow;

    void Start() override;

    void CloseScratchRestart() override;

    /// Releases the engine's picture; the window goes on showing its copy.
    void Ende() { engine_.scratchDeleteBitmap(); }
};

} // namespace zomi
