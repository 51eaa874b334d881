#pragma once

#include "description/persistence.h"
#include "elements/element_window.h"
#include "elements/switches.h"
#include "engines/equalizer_control.h"

namespace zomi {

/// The ten-band equalizer; there is one for the library. An equalizer state is the ten band values
/// from 0 to 1000 and the name of the element, joined by "$%$". The stored form lacks the name.
class Zm_EQ final : public ElementWindow {
public:
    static constexpr std::string_view kFlatState =
        "500$%$500$%$500$%$500$%$500$%$500$%$500$%$500$%$500$%$500$%$ZM_EQUILIZER";

    Zm_EQ(Surroundings surroundings, Switches& switches, Stores& stores, Persistence& persistence,
          Commands& commands, HostEvents& host, platform::Clock& clock)
        : ElementWindow(surroundings), switches_(switches), stores_(stores),
          persistence_(persistence), commands_(commands), host_(host), clock_(clock) {}

    /// Unlike the other element windows it has no related element.
    void init(std::string name) override { ElementName = std::move(name); }
    void Start() override;
    void unload() override;

    /// Tells the host, then gives the values to the element that the state names and shows them.
    void SetEqualizerState(std::string state);

    /// The stored form.
    std::string GetEqualizerState(std::string_view elementName);

    void ShowEqualizerValues(std::string_view elementName);

private:
    void takeColors();
    void repaint();
    void zmq_SliderChanged();
    void StoreEqPreset(const std::string& state);

    Switches& switches_;
    Stores& stores_;
    Persistence& persistence_;
    Commands& commands_;
    HostEvents& host_;
    platform::Clock& clock_;

    engines::Zm_equalizer zmq;
    std::unique_ptr<platform::Canvas> window_;
};

} // namespace zomi
