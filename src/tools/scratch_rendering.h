#pragma once

#include "tools/scratch_display.h"

namespace zomi {

/// Renders the working flow over the wave, from the needle on, and hands the file to the host.
/// Nothing is sent when no file came of it.
class ScratchRendering {
public:
    ScratchRendering(zm_Scratch& display, engines::ScratchEngine& engine, DeskControls& desk,
                     const Settings& settings, Stage& stage, Commands& commands,
                     platform::Files& files, platform::Clock& clock)
        : display_(display), engine_(engine), desk_(desk), settings_(settings), stage_(stage),
          commands_(commands), files_(files), clock_(clock) {}

    void Play() { render("PlayWave"); }
    void save() { render("SaveWave"); }

private:
    void render(std::string word);
    void showBusy(bool busy);

    zm_Scratch& display_;
    engines::ScratchEngine& engine_;
    DeskControls& desk_;
    const Settings& settings_;
    Stage& stage_;
    Commands& commands_;
    platform::Files& files_;
    platform::Clock& clock_;
};

} // namespace zomi
