/*
 * Runs the equalizer window and converts between slider positions, which are fractions, and texts
 * in thousandths. A user's change goes outward through zmq_SliderChanged(), which stores it,
 * updates the selected preset and sends a command. A state comes inward through
 * SetEqualizerState(), which lets the host answer first, writes the bands as named values and has
 * ShowEqualizerValues() move the sliders.
 */
#include "elements/equalizer.h"

namespace zomi {
namespace {

constexpr int kBands = engines::Zm_equalizer::kBands;
constexpr float kFullScale = 1000;

std::string valueName(int band) {
    return "value" + std::to_string(band);
}

template <typename BandText>
std::string joinBands(BandText textOf) {
    std::string text = textOf(0);
    for (int band = 1; band < kBands; ++band)
        text.append(kItemSeparator).append(textOf(band));
    return text;
}

} // namespace

void Zm_EQ::Start() {
    if (!ensureWindow(window_, &platform::Frame::createCanvas))
        return;
    const Size size = elementRect().size();
    zmq.resize(size);
    window_->image() = PixelBuffer(size);
    takeColors();

    platform::WindowEvents events = commonEvents(Keys::StayHere);
    // Wraps the common handler instead of replacing it, so the scene window is still raised. The
    // command comes last because the host may do anything during it.
    events.focused = [this, activate = events.focused] {
        activate();
        commands_.ExecuteBefehle("activatebutton", "Equalizer", {});
    };
    events.pressed = [this](platform::PointerEvent event) {
        if (zmq.press(event.position))
            zmq_SliderChanged();
        repaint();
    };
    events.moved = [this, noteMove = events.moved](platform::PointerEvent event) {
        noteMove(event);
        if (event.buttonHeld && zmq.drag(event.position))
            zmq_SliderChanged();
    };
    events.released = [this](platform::PointerEvent) {
        zmq.release();
        repaint();
    };
    place(*window_, std::move(events));
}

void Zm_EQ::unload() {
    // Ends a drag that is still going on, since the window that would report the release is about
    // to go.
    zmq.release();
    window_.reset();
}

void Zm_EQ::takeColors() {
    if (scene_.settings.mode() == Mode::Tavik) {
        zmq.SetDefaultColors();
        return;
    }
    const auto color = [this](std::string_view name) {
        return Color::fromValue(fromHex(scene_.values.text(ElementName, name)).value_or(0));
    };
    zmq.SetColors(color("BACKCOLOR"), color("FORECOLOR"), color("LINECOLOR1"), color("LINECOLOR2"));
}

void Zm_EQ::repaint() {
    if (!window_)
        return;
    zmq.paint(window_->image());
    window_->invalidate(window_->image().bounds());
    window_->update();
}

void Zm_EQ::zmq_SliderChanged() {
    const std::string stored = joinBands([this](int band) {
        const std::string digits =
            std::to_string(roundToLong(zmq.SliderValue(band) * kFullScale).value_or(0));
        // Pads to three digits: 0.05 becomes 50 and then 050, while 1 becomes 1000 and stays. The
        // min() keeps the unsigned subtraction from wrapping when there are four digits.
        return std::string(3 - std::min<std::size_t>(digits.size(), 3), '0') + digits;
    });
    const std::string state = stored + std::string(kItemSeparator) + ElementName;
    persistence_.SetPersistentValue(ElementName, stored);
    // Persistence and the preset get the values before the command goes out, as the host may act
    // on them during it.
    StoreEqPreset(state);
    commands_.ExecuteBefehle("eqSliderChange", state, {});
    clock_.sleep(10);
}

void Zm_EQ::StoreEqPreset(const std::string& state) {
    // EQ4 wins if both switches are active; with neither, no preset changes.
    if (switches_.isActive("EQ4"))
        stores_.EqPreset1.assign(state);
    else if (switches_.isActive("EQ5"))
        stores_.EqPreset2.assign(state);
}

void Zm_EQ::SetEqualizerState(std::string state) {
    // The host's answer replaces the state, so it can alter the values or the element before they
    // are applied.
    state = host_.EventAuslösen({"ZM_EQUILIZER", std::move(state), ""}).value1;
    const std::vector<std::string> fields = split(state, kItemSeparator);
    // One field for each band and one for the name. Another count, or a name that is no known
    // switch, changes no value, though the host has already heard of the state.
    if (fields.size() != kBands + 1 || !switches_.exists(fields.back()))
        return;

    const std::string& name = fields.back();
    for (int band = 0; band < kBands; ++band) {
        // A field that is no number is kept as 0 and does not stop the other bands.
        const Long value = toLong(fields[static_cast<std::size_t>(band)]).value_or(0);
        scene_.values.SetWert(name, valueName(band), std::to_string(value));
    }
    ShowEqualizerValues(name);
}

std::string Zm_EQ::GetEqualizerState(std::string_view elementName) {
    return joinBands([&](int band) { return scene_.values.text(elementName, valueName(band)); });
}

void Zm_EQ::ShowEqualizerValues(std::string_view elementName) {
    // A band without a stored number leaves its slider where it is; 250 moves it to 0.25.
    for (int band = 0; band < kBands; ++band)
        if (const auto value = scene_.values.number(elementName, valueName(band)))
            zmq.SetSliderValue(band, static_cast<float>(*value) / kFullScale);
    repaint();
}

} // namespace zomi
