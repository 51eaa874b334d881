/*
 * Plays both the host and the user for a library built on the fakes. A test opens an application,
 * sends input through the frame window or lets time pass with tick, and then reads the collected
 * events or looks at the screen. Commands from the library come back through the Connection, which
 * notes them before the test's own handler runs. The input helpers need the frame window to exist,
 * so open or start comes first.
 */
#include "harness/rig.h"

namespace zomi {

std::ostream& operator<<(std::ostream& out, const Triple& triple) {
    return out << '(' << triple.befehl << ", " << triple.value1 << ", " << triple.value2 << ')';
}

} // namespace zomi

namespace zomi::test {

using platform::PointerEvent;
using platform::WindowEvents;

std::ostream& operator<<(std::ostream& out, const Origin& origin) {
    return out << origin.image << '@' << origin.x << ',' << origin.y;
}

Triple sent(std::string word, std::string value) {
    return {"ZomiBefehl", std::move(word), std::move(value)};
}

// Notes a copy before the handler can change the triple. The handler is copied as well, so it may
// replace onEvent while it runs.
void Rig::Connection::CommandEvent(Triple& triple) {
    rig.events_.push_back(triple);
    if (const auto handler = rig.onEvent)
        handler(triple);
}

// The instance goes before the library it refers to, and the old library before the new one, so
// that two never use the same services at once.
void Rig::restart() {
    zomi.reset();
    library.reset();
    library = std::make_unique<Library>(services_);
    zomi = std::make_unique<Zomi_main>(*library, connection_);
    zomi->SetPath(folder.path());
    zomi->InstanzÜbergabe(zomi.get());
}

// Events sent while starting are dropped, so a test sees just what it causes itself.
void Rig::open(std::string_view mode, std::string_view elements, std::string_view moreBitmaps) {
    writeApplication(folder, mode, elements.empty() ? elementsFor(mode) : std::string(elements),
                     moreBitmaps);
    start();
    events_.clear();
}

void Rig::start() {
    zomi->ZomiInit("");
    zomi->sendEvents = true;
    zomi->ZomiStart();
    zomi->FormVisible();
}

// Clears records only; the time, the dialog's choice and the open scene stay as they are.
void Rig::forget() {
    events_.clear();
    clock.pauses.clear();
    images.loaded.clear();
    dialogs.messages.clear();
    speech.spoken.clear();
}

// The element and its passive bitmap must both exist, as neither lookup is checked.
std::string Rig::captionOf(std::string_view name) {
    return library->tables.Bitmaps.find((*this)[name].Passive)->Text;
}

// Reverses FakeImages::draw: 0xFF620305 gives 'b', 3 and 5. The cast to char drops the topmost
// byte.
Origin Rig::shownAt(Point place) {
    const Pixel pixel = frame().screen.row(place.y)[place.x];
    return {static_cast<char>(pixel >> 16), static_cast<int>(pixel >> 8 & 0xFF),
            static_cast<int>(pixel & 0xFF)};
}

void Rig::press(Point place) {
    pointer_ = place;
    frame().send(&WindowEvents::pressed, PointerEvent{place, true});
}

void Rig::moveTo(Point place) {
    pointer_ = place;
    frame().send(&WindowEvents::moved, PointerEvent{place, false});
}

// A press may have closed the scene, and then there is no window left to release in. Otherwise the
// release happens at the last place pressed or moved to.
void Rig::release() {
    if (library->hasOpenScene())
        frame().send(&WindowEvents::released, PointerEvent{pointer_, false});
}

// Aims at the middle, rounded down: an area at 30, 285 of size 30 by 15 is pressed at 45, 292.
void Rig::click(std::string_view name) {
    const Rect area = (*this)[name].rect();
    press({area.left + area.width / 2, area.top + area.height / 2});
    release();
}

void Rig::key(int code, int shift) {
    frame().send(&WindowEvents::keyDown, platform::KeyStroke{code, shift});
}

// The time advances first, so that timers due by then can fire in this same pass.
bool Rig::tick(platform::Milliseconds after) {
    clock.time += after;
    return zomi->ZomiLoop();
}

} // namespace zomi::test
