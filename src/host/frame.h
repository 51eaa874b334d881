#pragma once

#include "host/quick_tips.h"
#include "host/scene_pointer.h"

namespace zomi {

/// The scene window. It exists from load() to unload(), and passes on what the user does in it.
class ZmFrame {
public:
    ZmFrame(Stage& stage, WorkLists& work, UserInput& input, ScenePointer& pointer, QuickTips& tips,
            Scratching& scratching, platform::Desktop& desktop)
        : stage_(stage), work_(work), input_(input), pointer_(pointer), tips_(tips),
          scratching_(scratching), desktop_(desktop) {}

    ~ZmFrame() { unload(); }

    ZmFrame(const ZmFrame&) = delete;
    ZmFrame& operator=(const ZmFrame&) = delete;

    /// Makes a new, hidden window, where there is a display.
    void load(const AppInfo& application);

    /// Takes the element windows with it, and leaves no work for the tick behind but the turning of
    /// the left turntable.
    void unload();

private:
    Stage& stage_;
    WorkLists& work_;
    UserInput& input_;
    ScenePointer& pointer_;
    QuickTips& tips_;
    Scratching& scratching_;
    platform::Desktop& desktop_;

    std::unique_ptr<platform::Frame> window_;
};

} // namespace zomi
