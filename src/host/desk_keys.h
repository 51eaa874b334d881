#pragma once

#include "elements/commands.h"
#include "tools/scratch_display.h"

namespace zomi {

/// The keys of the scratch desk, by their virtual-key codes.
class DeskKeys {
public:
    DeskKeys(const ScratchState& state, Commands& commands) : state_(state), commands_(commands) {}

    /// 1, 2, 3, A and B. True when the key was one of them.
    bool moveFader(Long code);

    /// Plus and minus.
    void changeMouseSpeed(Long code);

    /// R, S and Esc.
    void switchScratching(Long code);

private:
    void setFader(Long percent);
    void toggle(std::string_view word);

    const ScratchState& state_;
    Commands& commands_;
};

} // namespace zomi
