/*
 * Carries out the host's calls for life cycle, windows, pointer and events, mostly by passing them
 * to the Library that the instances share. Commands travel inwards through ModulBefehl to the
 * interpreter. Events travel outwards through EventAuslösen, first to the connection and then to
 * the form, and either may change the texts that the caller gets back. Events flow only after
 * sendEvents has been set, and ZomiEnd clears it again.
 */
#include "host/zomi_main.h"

#include "base/guard.h"
#include "host/library.h"
#include "host/settings_file.h"

namespace zomi {

Zomi_main::Zomi_main(Library& library, HostConnection& connection)
    : library_(library), connection_(connection) {
    library_.lifecycle.beginInstance();
}

Zomi_main::~Zomi_main() {
    // Comes first, so that no event is directed to an instance that is already being destroyed.
    // The stop below runs inside guarded, because an exception leaving a destructor would end the
    // process.
    library_.events.forget(*this);
    if (library_.settings.mode() == Mode::Vocoder)
        guarded([this] { library_.vocoder.VocoderStop(); });
}

void Zomi_main::SetPath(const std::string& path) {
    setAppPath(library_.settings, path);
}

void Zomi_main::ZomiInit(const std::string& appiniPath) {
    const TraceScope scope(library_.trace, "ZomiInit");
    library_.lifecycle.MainInit(appiniPath);
}

void Zomi_main::InstanzÜbergabe(Zomi_main* Instanz) {
    const TraceScope scope(library_.trace, "InstanzÜbergabe");
    library_.events.handOver(Instanz, *this);
}

void Zomi_main::SetComForm(std::shared_ptr<HostForm> form) {
    const TraceScope scope(library_.trace, "ComForm");
    // After the swap the old form sits in the parameter and is released only when ComForm already
    // holds the new one. If its destructor calls back, it meets the new form. Null is allowed and
    // turns the form's events off.
    ComForm.swap(form);
}

void Zomi_main::ZomiStart() {
    const TraceScope scope(library_.trace, "ZomiStart");
    // A copy of the name, so it stays valid even if the start changes the settings. With no main
    // scene nothing is started.
    if (const std::string scene(library_.settings.mainScene()); !scene.empty())
        library_.lifecycle.MainStart(scene);
}

void Zomi_main::SetZomiWindow(Long hwnd) {
    const TraceScope scope(library_.trace, "SetZomiWindow");
    if (library_.stage.FrameForm)
        library_.stage.FrameForm->embedInto(hwnd);
    library_.platform.desktop->updateHostWindow(hwnd);
}

void Zomi_main::FormVisible() {
    const TraceScope scope(library_.trace, "FormVisible");
    if (library_.stage.FrameForm)
        library_.stage.FrameForm->show();
    if (library_.settings.mode() == Mode::RobotVoice)
        library_.robotScene.focusTextBox();
}

bool Zomi_main::ZomiLoop() {
    const TraceScope scope(library_.trace, "ZomiLoop");
    return library_.lifecycle.MainLoop();
}

void Zomi_main::ZomiEnd() {
    const TraceScope scope(library_.trace, "ZomiEnd");
    // Must precede the command: hiding the scene can raise events, and the host is no longer to
    // receive them while it shuts down.
    sendEvents = false;
    ModulBefehl("invisible", "");
    library_.lifecycle.MainEnd();
}

Long Zomi_main::Version() {
    // Three decimal digits each for minor and revision: 2, 5 and 7 give (2 * 1000 + 5) * 1000 + 7
    // = 2005007. Both must stay below 1000, or they spill into the number before them.
    return (ZOMI_VERSION_MAJOR * 1000 + ZOMI_VERSION_MINOR) * 1000 + ZOMI_VERSION_REVISION;
}

void Zomi_main::SpeedTest() {}

Long Zomi_main::GetHwnd() {
    return library_.scenes.GetFrameHwnd();
}

Long Zomi_main::GetSizeX(const std::string& scenename) {
    const TraceScope scope(library_.trace, "GetSizeX");
    return library_.scenes.SzeneSizeX(scenename);
}

Long Zomi_main::GetSizeY(const std::string& scenename) {
    const TraceScope scope(library_.trace, "GetSizeY");
    return library_.scenes.SzeneSizeY(scenename);
}

void Zomi_main::ShowQuickTips(bool paintquicktips) {
    library_.tips.QuickTipsEnabled = paintquicktips;
}

void Zomi_main::MausUhr() {
    const TraceScope scope(library_.trace, "MausUhr");
    library_.platform.desktop->setPointer(platform::PointerShape::Hourglass);
}

void Zomi_main::MausZeiger() {
    const TraceScope scope(library_.trace, "MausZeiger");
    library_.platform.desktop->setPointer(platform::PointerShape::Default);
}

void Zomi_main::NullCursor() {
    const TraceScope scope(library_.trace, "NullCursor");
    library_.scratching.HideMousePointer();
}

void Zomi_main::SetNullCursor() {
    const TraceScope scope(library_.trace, "SetNullCursor");
    NullCursor();
}

void Zomi_main::SetMouseVisible(bool State) {
    const TraceScope scope(library_.trace, "SetMouseVisible");
    if (State)
        MausZeiger();
    else
        SetNullCursor();
}

void Zomi_main::ModulBefehl(const std::string& befehl, const std::string& befehlvalue) {
    library_.interpreter.ExecuteBefehl(befehl, befehlvalue, {});
}

void Zomi_main::EventAuslösen(std::string& befehl, std::string& value1, std::string& value2) {
    if (!sendEvents) {
        library_.trace.WriteTrace("Leaving EventAuslösen");
        return;
    }
    // From here on the three arguments work as input and output. In the early return above they
    // keep their values.
    const TraceScope scope(library_.trace, "EventAuslösen");
    Triple triple{befehl, value1, value2};
    connection_.CommandEvent(triple);

    // The event carries a scroller's index, but the form is given its name.
    if (equalsNoCase(triple.value1, "scrollerchanged"))
        if (const auto* scroller = library_.tables.Buttons.find(toLong(triple.value2).value_or(0)))
            triple.value2 = scroller->Name;
    // For a scroller with index 12, the connection has seen "12" and the form now sees the
    // scroller's name, which also goes back to the caller. An index not found in the table leaves
    // value2 as it was.
    callComForm(triple);

    befehl = triple.befehl;
    value1 = triple.value1;
    value2 = triple.value2;
    // Our own windows send plain decimal codes; anything else is no key at all.
    if (equalsNoCase(triple.befehl, "ZomiKeyCode") && library_.settings.scratches())
        if (const auto code = fromDecimal(triple.value1))
            actOnKey(*code);
}

void Zomi_main::actOnKey(Long code) {
    // The form hears of a moved fader directly, without the connection, and what it writes into
    // the triple is dropped. The other two calls follow whether or not the fader moved.
    if (library_.deskKeys.moveFader(code)) {
        Triple moved{"Zomibefehl", "scrollerchanged", std::string(kFaderScroller)};
        callComForm(moved);
    }
    library_.deskKeys.changeMouseSpeed(code);
    library_.deskKeys.switchScratching(code);
}

void Zomi_main::callComForm(Triple& triple) {
    // A copy, since the form may have itself replaced.
    if (const std::shared_ptr<HostForm> form = ComForm)
        form->eventfunction(triple);
}

// Does less than actOnKey: the form is not told of a moved fader, and scratching is not switched.
// It also works while sendEvents is false.
void Zomi_main::KeyEvent(Long value1) {
    const TraceScope scope(library_.trace, "KeyEvent");
    library_.deskKeys.moveFader(value1);
    library_.deskKeys.changeMouseSpeed(value1);
}

} // namespace zomi
