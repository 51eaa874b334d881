/*
 * Builds the whole object graph in one class and ties the modules together by reference. Members
 * are constructed in the order they are declared and destroyed in reverse, and each initialiser
 * names only members above it, apart from *this. Moving a member up can therefore hand a module
 * something that does not exist yet. State comes first, then the event channel and the
 * interpreter, then the modules, and last the tick and the lifecycle that drive them.
 */
#pragma once

#include "elements/element_preparation.h"
#include "host/command_words.h"
#include "host/desk_keys.h"
#include "host/lifecycle.h"
#include "host/presets.h"

namespace zomi {

/// Owns all state and all modules, and hands each the ones it needs. There is one for each loaded
/// library. Members stand in the order of their layers; only Zomi_main reaches them from here.
class Library final : private ElementWindowSource, private ScenePress {
public:
    /// The platform must outlive it.
    explicit Library(platform::Platform& services);

    // The frame sets FrameForm only when it got a window, so this stays false where there is no
    // display.
    bool hasOpenScene() const { return stage.FrameForm != nullptr; }

    // Declared first because the initialisers below take their services out of it.
    platform::Platform& platform;

    Trace trace;
    Settings settings;
    Tables tables;
    Stores stores;
    Stage stage;
    WorkLists work;
    // Presets sets PresetLoading in this object and the interpreter reads it, which is how
    // commands stay away from the host during a load. Both must refer to the same one.
    PresetState presetState;
    ScratchState scratchState;
    DropState dropState;

    EventChannel events;
    // Starts with an empty word table, which the constructor's body fills.
    Interpreter interpreter{presetState, events};

    NamedValues values{tables, trace};
    Persistence persistence{tables, stores, events};
    StoreFiles storeFiles{stores, *platform.files, trace};
    DescriptionReader reader{tables, settings, storeFiles, *platform.files, *platform.xml, trace};
    Sourcen images{tables, settings, *platform.images, trace};

    UserInput input{*platform.clock, events};
    Captions captions{stage, tables, settings, *platform.text, *platform.desktop, trace};
    Painter painter{stage, tables, captions, presetState, events, trace};
    Switches switches{tables, painter};
    Sliders sliders{tables, painter, persistence, input, interpreter, *platform.dialogs, trace};
    Scrollers scrollers{tables, painter, images};
    ScrollerDragging scrollerDragging{tables, values, stage, scrollers, input, interpreter};
    StepMatrix matrix{tables, settings, values, stores, persistence, painter, input, interpreter};
    BarLine barLine{matrix, switches, interpreter, *platform.clock};
    RelatedElement related{tables, painter};
    Surroundings surroundings{tables, settings, values, stage, input, related, *platform.desktop};
    // Shared because windowFor hands this same object to the scene. When the scene lets go of it,
    // the reference held here keeps it alive for the modules that were given *equalizer.
    std::shared_ptr<Zm_EQ> equalizer = std::make_shared<Zm_EQ>(
        surroundings, switches, stores, persistence, interpreter, events, *platform.clock);
    std::shared_ptr<Zm_List> list = std::make_shared<Zm_List>(
        surroundings, switches, scrollers, persistence, interpreter, *platform.files);
    StoredValues stored{tables, persistence, painter, sliders, *equalizer, *list, trace};
    ElementPreparation preparation{tables, work, stored, sliders, matrix, trace};
    // The builder gets *this to ask windowFor for element windows. At this point scratchDisplay
    // has not been constructed, so nothing may call windowFor until the Library is complete.
    SceneBuilder builder{tables, stage, images, painter, scrollers, *this, interpreter, trace};

    engines::ScratchEngine scratchEngine{*platform.files, *platform.waves, *platform.sound,
                                         *platform.desktop, *platform.clock};
    DeskControls desk{tables, values, painter, scrollers, sliders};
    Turntables turntables{tables, work, switches, interpreter, *platform.clock};
    // The display needs a way to reach the pointer, yet the pointer needs scratching, which needs
    // the display. Passing *this as a ScenePress breaks that circle, and SzeneMouseDown looks up
    // the pointer when it is called. The cast is written out because the base is private and
    // make_shared could not convert to it.
    std::shared_ptr<zm_Scratch> scratchDisplay =
        std::make_shared<zm_Scratch>(surroundings, scratchEngine, desk, scratchState, work,
                                     static_cast<ScenePress&>(*this), events, *platform.files);
    Scratching scratching{scratchState, *scratchDisplay,   scratchEngine,
                          desk,         turntables,        switches,
                          stage,        *platform.desktop, *platform.files};
    ScratchRendering rendering{*scratchDisplay, scratchEngine,   desk,           settings, stage,
                               interpreter,     *platform.files, *platform.clock};
    Vocoder vocoder{tables, settings, stage, painter, scrollers, platform, trace};
    RobotScene robotScene{tables, stage, painter};
    VoiceDriver voice{robotScene, *platform.speech};
    SpeechFiles speechFiles{robotScene, voice,           scrollers,        tables,
                            settings,   *platform.files, *platform.dialogs};
    RobotVoice robot{robotScene, voice, speechFiles, switches, settings, events, platform};

    DeskKeys deskKeys{scratchState, interpreter};
    Presets presets{presetState, storeFiles, tables, stage, stored, matrix, interpreter, events};
    WindowDrag windowDrag{stage, *platform.clock};
    Rollovers rollovers{tables, work, painter, input, *platform.clock};
    ButtonPresses buttons{tables, painter, switches, persistence, events, *platform.clock};
    ScenePointer pointer{tables,     input,  work,         buttons,    rollovers,
                         windowDrag, matrix, scratchState, scratching, interpreter};
    QuickTips tips{tables, settings, stage, input, *platform.desktop, *platform.text};
    // The frame's destructor calls unload(), which still uses scratching, tips, pointer, work and
    // stage. It has to stay below them so that it is destroyed first.
    ZmFrame frame{stage, work, input, pointer, tips, scratching, *platform.desktop};
    SzenenVerwaltung scenes{tables,      settings, stage,      frame,  reader,
                            preparation, images,   storeFiles, builder};
    // The modules that get a turn on each tick are handed over as a group, so they must all stand
    // above.
    SceneTick tick{{robot, tips, barLine, matrix, scratching, turntables, *scratchDisplay, sliders,
                    scrollerDragging, rollovers},
                   tables,
                   work,
                   scratchState,
                   *platform.clock};
    Lifecycle lifecycle{{matrix, barLine, switches, *scratchDisplay, vocoder, robot, robotScene},
                        settings,
                        tables,
                        reader,
                        scenes,
                        tick,
                        tips,
                        input,
                        platform,
                        trace};

private:
    std::shared_ptr<ElementWindow> windowFor(const ButtonInfo& element) override;
    // Runs long after construction, so the pointer exists although it is declared below the
    // display that was given this interface.
    void SzeneMouseDown(Point position) override { pointer.SzeneMouseDown(position); }
};

} // namespace zomi
