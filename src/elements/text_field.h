#pragma once

#include "elements/element_window.h"

namespace zomi {

/// A box to type in. It does nothing with the text, and sends no command.
class Zm_TextFeld final : public ElementWindow {
public:
    Zm_TextFeld(Surroundings surroundings, platform::Clock& clock)
        : ElementWindow(surroundings), clock_(clock) {}

    /// Null while the scene is not shown.
    std::unique_ptr<platform::TextBox> Zm_Text;

    void Start() override;
    void unload() override { Zm_Text.reset(); }

private:
    platform::Clock& clock_;
};

} // namespace zomi
