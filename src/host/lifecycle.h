#pragma once

#include "host/scene_manager.h"
#include "host/scene_tick.h"
#include "tools/vocoder.h"

namespace zomi {

/// Start-up, loop and shutdown of whichever application the settings file names.
class Lifecycle {
public:
    /// What only some of the modes use.
    struct Tools {
        StepMatrix& matrix;
        BarLine& barLine;
        Switches& switches;
        zm_Scratch& scratchDisplay;
        Vocoder& vocoder;
        RobotVoice& robot;
        RobotScene& robotScene;
    };

    Lifecycle(Tools tools, Settings& settings, Tables& tables, DescriptionReader& reader,
              SzenenVerwaltung& scenes, SceneTick& tick, QuickTips& tips, UserInput& input,
              platform::Platform& platform, Trace& trace)
        : tools_(tools), settings_(settings), tables_(tables), reader_(reader), scenes_(scenes),
          tick_(tick), tips_(tips), input_(input), platform_(platform), trace_(trace) {}

    /// For each new instance: finds the library's folder and its trace switch, and releases the
    /// windows that an earlier instance has left.
    void beginInstance();

    /// An empty path stands for "Zomi.ini" in AppPath.
    void MainInit(const std::string& iniPath);

    void MainStart(const std::string& sceneName);

    /// True once for each request to close.
    bool MainLoop();

    void MainEnd();

private:
    void InitAppPath();
    void followFunctionKeys();

    Tools tools_;
    Settings& settings_;
    Tables& tables_;
    DescriptionReader& reader_;
    SzenenVerwaltung& scenes_;
    SceneTick& tick_;
    QuickTips& tips_;
    UserInput& input_;
    platform::Platform& platform_;
    Trace& trace_;

    bool FocusDone = false;
};

} // namespace zomi
