/*
 * Connects the command words to the modules and chooses the window object for each kind of
 * element. The words are added in the constructor's body, when the members they refer to have been
 * built. From then on a command reaches a module through the interpreter's table, while the scene
 * builder asks windowFor for windows.
 */
#include "host/library.h"

namespace zomi {

Library::Library(platform::Platform& services) : platform(services) {
    addElementWords(interpreter, tables, values, switches, persistence, presetState);
    addScrollerWords(interpreter, scrollers);
    addWindowWords(interpreter, stage, windowDrag, *platform.dialogs);
    addLifecycleWords(interpreter, settings, switches, input, events, vocoder, voice);
    addPatternWords(interpreter, switches, matrix, barLine);
    addEqualizerWords(interpreter, *equalizer, stores, presetState);
    addListWords(interpreter, settings, *list, voice);
    addScratchingWords(interpreter, switches, turntables, scratching, rendering);
    addDeskWords(interpreter, tables, switches, painter, sliders, desk, *scratchDisplay);
    addRobotWords(interpreter, settings, robot, robotScene, speechFiles);
    addVocoderWords(interpreter, switches, vocoder, events, *platform.desktop);
    addDropWords(interpreter, settings, dropState, switches, vocoder);
}

std::shared_ptr<ElementWindow> Library::windowFor(const ButtonInfo& element) {
    // The equalizer, the scratch display and the list exist once and outlive a scene, since other
    // members hold references to them. Text fields and wave displays are made anew for each
    // element.
    if (element.isKind("Zm_Equilizer"))
        return equalizer;
    if (element.isKind("Zm_Scratch"))
        return scratchDisplay;
    if (element.isKind("Zm_Samplelist"))
        return list;
    if (element.isKind("Zm_TextFeld"))
        return std::make_shared<Zm_TextFeld>(surroundings, *platform.clock);
    if (element.isKind("Zm_WaveShow"))
        return std::make_shared<zm_WaveShow>(surroundings, scratchEngine);
    // Null means that this kind has no window of its own here.
    return nullptr;
}

} // namespace zomi
