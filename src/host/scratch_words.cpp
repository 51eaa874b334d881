/*
 * Registers the words for scratching and for the desk, and the hooks that keep the drawn flow in
 * step with the mouse speed. Each entry of kTakes yields two words, one for a button press and one
 * for a key, which share switchTake. The desk words set the value of a turntable or choose the
 * pen. The hooks lead to one common function, which passes on the speed and repaints.
 */
#include "host/command_words.h"

namespace zomi {
namespace {

// One kind of take: the words that switch it, its button, and the methods of Scratching that begin
// and end it.
struct Take {
    std::string_view word;
    std::string_view keyWord;
    std::string_view button;
    void (Scratching::*start)();
    void (Scratching::*stop)();
};

// The handlers keep references to these entries, so the table must have static storage; a local
// one would leave them dangling.
constexpr Take kTakes[] = {
    {"livescratch", "livescratchkey", kLiveButton, &Scratching::StartLiveScratch,
     &Scratching::StopLiveScratch},
    {"recscratch", "recscratchkey", kRecButton, &Scratching::StartRecScratch,
     &Scratching::StopRecScratch},
};

} // namespace

void addScratchingWords(Interpreter& interpreter, Switches& switches, Turntables& turntables,
                        Scratching& scratching, ScratchRendering& rendering) {
    // The take's own method comes last in both directions. Switching on puts the arm on and starts
    // the scratch mode before it; switching off ends the mode first and then takes the arm off.
    const auto switchTake = [&](const Take& take, bool on) {
        if (on) {
            turntables.TableArmOn_R();
            scratching.ScratchModeStart();
            (scratching.*take.start)();
        } else {
            scratching.ScratchModeStop();
            turntables.TableArmOff_R();
            (scratching.*take.stop)();
        }
    };

    WordTable& words = interpreter.words;
    for (const Take& take : kTakes) {
        // A press has switched the button already; a key has to do that itself.
        words.add(take.word, [&switches, &take, switchTake](const Command&) {
            if (switches.exists(take.button))
                switchTake(take, switches.isActive(take.button));
        });
        words.add(take.keyWord, [&switches, &take, switchTake](const Command&) {
            if (!switches.exists(take.button))
                return;
            // The button still has its old state here, so passive means that the take is to start.
            // The new state is set only after the switching.
            const bool on = switches.isPassive(take.button);
            switchTake(take, on);
            switches.SetButtonState(take.button, on ? kActive : kPassive);
        });
    }
    // Makes the live take follow the right arm and leaves the arm itself alone. Without an active
    // arm the take is stopped in any case; with one it starts only if the live button is passive,
    // so a repeated command does not start it twice.
    words.add("livescratchtable", [&](const Command&) {
        if (!switches.exists(kRightArm))
            return;
        if (!switches.isActive(kRightArm)) {
            switches.SetButtonState(kLiveButton, kPassive);
            scratching.ScratchModeStop();
            scratching.StopLiveScratch();
        } else if (switches.isPassive(kLiveButton)) {
            switches.SetButtonState(kLiveButton, kActive);
            scratching.ScratchModeStart();
            scratching.StartLiveScratch();
        }
    });
    // The button turns passive as soon as the call has returned, so it never stays pressed for the
    // length of a state; savescratch works the same way.
    words.add("playscratch", [&](const Command&) {
        rendering.Play();
        switches.SetButtonState("scratch_play", kPassive);
    });
    words.add("savescratch", [&](const Command&) {
        rendering.save();
        switches.SetButtonState("scratch_save", kPassive);
    });
}

void addDeskWords(Interpreter& interpreter, Tables& tables, Switches& switches, Painter& painter,
                  Sliders& sliders, DeskControls& desk, zm_Scratch& display) {
    // Makes the handler for one turntable. The start value is set before the geometry is worked
    // out and the table painted, so that both come after the change.
    const auto turn = [&](std::string_view table) {
        return [&tables, &sliders, &painter, table](const Command& command) {
            if (ButtonInfo* element = tables.Buttons.find(table))
                assignIfAny(element->StartWert, toLong(command.value));
            sliders.InitSliderGeometry(tables.Buttons.numberOf(table));
            painter.PaintButtonScreenOnly(table);
        };
    };
    interpreter.words.add("setturntable_l", turn(kLeftTable));
    interpreter.words.add("setturntable_r", turn(kRightTable));
    // Values other than zm_scratch are ignored, and without a pen button the display keeps its
    // present tool.
    interpreter.words.add("changecursor", [&](const Command& command) {
        constexpr std::string_view kPenButton = "scratch_stift";
        if (equalsNoCase(command.value, "zm_scratch") && switches.exists(kPenButton))
            display.usePen(switches.isActive(kPenButton));
    });

    // The flow is drawn to the scale of the mouse speed.
    const auto followMouseSpeed = [&] {
        // Without a readable speed the old scale stays, but the flow is still painted.
        if (const auto speed = desk.MouseScratchSpeed())
            display.SetMouseSpeedScratch(*speed);
        display.PaintTempFadenFlow();
    };
    // This hook receives the scroller's index as its value, while the two below receive its name.
    interpreter.hooks.add("scrollerchanged", [&tables, followMouseSpeed](const Command& command) {
        const Long index = tables.Buttons.numberOf(kMouseSpeedScroller);
        // In a scene without this scroller the index is 0, and the first test keeps a value of 0
        // from matching it.
        if (index != 0 && toLong(command.value) == index)
            followMouseSpeed();
    });
    for (const std::string_view word : {"increasescroller", "decreasescroller"})
        interpreter.hooks.add(word, [followMouseSpeed](const Command& command) {
            if (equalsNoCase(command.value, kMouseSpeedScroller))
                followMouseSpeed();
        });
}

} // namespace zomi
