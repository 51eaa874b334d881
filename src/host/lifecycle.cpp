/*
 * Takes the application from start to end: beginInstance, MainInit, MainStart, repeated MainLoop
 * calls and MainEnd. Each step relies on what the one before left in the settings and tables, and
 * the mode read from the settings file decides which tools take part. MainLoop does one round of
 * work and returns, so the caller sets the pace.
 */
#include "host/lifecycle.h"

#include "base/encoding.h"
#include "host/settings_file.h"

#include <utility>

namespace zomi {

void Lifecycle::beginInstance() {
    InitAppPath();
    // Tracing depends on whether zmlog exists in the application folder, so InitAppPath has to
    // come first.
    if (platform_.files->exists(settings_.inAppPath("zmlog")))
        trace_.switchOn([&files = *platform_.files](std::string_view line) {
            // The callback holds on to the file service itself and not to this object.
            files.appendToTrace(toAnsi(line) + "\r\n");
        });
    scenes_.releaseWindows();
}

void Lifecycle::InitAppPath() {
    setAppPath(settings_, platform_.files->libraryFolder());
}

void Lifecycle::MainInit(const std::string& iniPath) {
    const TraceScope scope(trace_, "MainInit");
    ReadApllicationIni(settings_, iniPath.empty() ? settings_.inAppPath("Zomi.ini") : iniPath,
                       *platform_.files, trace_);
    // The order counts: the settings file fills settings_, the resolution is chosen from it, and
    // only then is the description named by AppXmlFile read.
    ChooseResolution(settings_, platform_.desktop->screenSize(), *platform_.files);
    reader_.ReadApplication(settings_.AppXmlFile);

    if (settings_.mode() != Mode::Tavik)
        tips_.QuickTipsEnabled = true;
    if (settings_.editsPatterns())
        tools_.matrix.clearMarks();
    else if (settings_.mode() == Mode::Vocoder)
        tools_.vocoder.VocoderInit();
}

void Lifecycle::MainStart(const std::string& sceneName) {
    const TraceScope scope(trace_, "MainStart");
    scenes_.OpenSzene(sceneName);
    if (!settings_.editsPatterns())
        return;
    // The scene has to be open before the matrix is read into it and the buttons are set passive.
    tools_.matrix.ReadViewMatrix();
    tools_.matrix.ReadActiveMatrices();
    tools_.switches.setPassive({"loop", "rec", "stop", "play", "wave"});
    tools_.barLine.reset();
}

bool Lifecycle::MainLoop() {
    platform_.desktop->pumpEvents();
    tools_.robot.deliverAudioStop();
    tick_.SzenenTick();
    // Happens once, after the first tick; the exchange sets the flag in the same step.
    if (!std::exchange(FocusDone, true))
        tools_.robotScene.focusTextBox();
    followFunctionKeys();
    // Reading the request also clears it, so one request ends one loop and not the next as well.
    return std::exchange(input_.CloseRequested, false);
}

void Lifecycle::followFunctionKeys() {
    // F1 works only at Status 0 and F2 only at Status 1, and neither does without a main scene
    // name. The scene is looked up again for each key, since opening it may have changed the
    // tables.
    const auto firstSceneHas = [this](Long status) {
        const SzeneInfo* scene = tables_.Szenen.find(1);
        return scene && scene->Status == status && !settings_.mainScene().empty();
    };
    if (platform_.desktop->keyPressed(platform::FunctionKey::F1) && firstSceneHas(0))
        scenes_.OpenSzene(std::string(settings_.mainScene()));
    if (platform_.desktop->keyPressed(platform::FunctionKey::F2) && firstSceneHas(1))
        scenes_.CloseSzene(std::string(settings_.mainScene()));
}

void Lifecycle::MainEnd() {
    const TraceScope scope(trace_, "MainEnd");
    const std::string sceneName(settings_.mainScene());
    if (settings_.scratches())
        tools_.scratchDisplay.Ende();
    else if (settings_.mode() == Mode::Vocoder)
        tools_.vocoder.VocoderClose();
    // In every mode, since a second ZomiInit may have changed it in the middle of an utterance.
    tools_.robot.shutDown();
    // A scene can be open although no main scene is named; CloseSzene is then called with an empty
    // name.
    if (!sceneName.empty() || scenes_.hasOpenScene())
        scenes_.CloseSzene(sceneName);
}

} // namespace zomi
