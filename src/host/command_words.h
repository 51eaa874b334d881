#pragma once

#include "elements/bar_line.h"
#include "elements/equalizer.h"
#include "host/event_channel.h"
#include "host/interpreter.h"
#include "host/window_drag.h"
#include "tools/robot_voice.h"
#include "tools/scratch_rendering.h"
#include "tools/scratching.h"
#include "tools/vocoder.h"

// The command words, by subject. Each function enters its words in the interpreter's table; what it
// is given must live as long as the interpreter.

namespace zomi {

void addElementWords(Interpreter& interpreter, Tables& tables, NamedValues& values,
                     Switches& switches, Persistence& persistence, const PresetState& preset);

void addScrollerWords(Interpreter& interpreter, Scrollers& scrollers);

void addWindowWords(Interpreter& interpreter, Stage& stage, WindowDrag& drag,
                    platform::Dialogs& dialogs);

/// close, invisible and visible, which act on whatever tool the mode has.
void addLifecycleWords(Interpreter& interpreter, const Settings& settings, Switches& switches,
                       UserInput& input, EventChannel& events, Vocoder& vocoder,
                       VoiceDriver& voice);

void addPatternWords(Interpreter& interpreter, Switches& switches, StepMatrix& matrix,
                     BarLine& barLine);

void addEqualizerWords(Interpreter& interpreter, Zm_EQ& equalizer, Stores& stores,
                       const PresetState& preset);

void addListWords(Interpreter& interpreter, const Settings& settings, Zm_List& list,
                  VoiceDriver& voice);

void addScratchingWords(Interpreter& interpreter, Switches& switches, Turntables& turntables,
                        Scratching& scratching, ScratchRendering& rendering);

void addDeskWords(Interpreter& interpreter, Tables& tables, Switches& switches, Painter& painter,
                  Sliders& sliders, DeskControls& desk, zm_Scratch& display);

void addRobotWords(Interpreter& interpreter, const Settings& settings, RobotVoice& robot,
                   RobotScene& scene, SpeechFiles& speechFiles);

void addVocoderWords(Interpreter& interpreter, Switches& switches, Vocoder& vocoder,
                     HostEvents& host, platform::Desktop& desktop);

/// The host announces a dropped file with xpos, ypos and dropname, and then sends drop.
struct DropState {
    Long DropY = 0;
    std::string DropName;
};

void addDropWords(Interpreter& interpreter, const Settings& settings, DropState& drop,
                  Switches& switches, Vocoder& vocoder);

} // namespace zomi
