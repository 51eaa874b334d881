/*
 * Sets up a frame inside a foreign host window and gives tests the means to wait for it. Checks
 * run both event loops until a condition holds, since focus, drawing and input arrive late.
 * Handlers write their events to one shared log, which is then compared and emptied.
 */
#include "platform/embedded_frame.h"

#include <utility>

namespace zomi::platform {

void EmbeddedFrame::SetUp() {
    host = GetParam().open({100, 80, 500, 400}, home);
    host->movePointer({450, 350});
    platform = createPlatform();
    frame = platform.desktop->createFrame();
    ASSERT_TRUE(frame);
    frame->listen(logging("frame"));
    frame->image() = PixelBuffer({400, 300}, kRed);
    // Lies outside the host's own area, and the red pixel at the host's corner shows that
    // embedding has moved the frame there.
    frame->setBounds({700, 600, 301, 201});
    frame->show();
    frame->embedInto(host->handle());
    ASSERT_TRUE(shows({0, 0}, kRed));
}

void EmbeddedFrame::pump() {
    platform.desktop->pumpEvents();
    // A test may have dropped its host, and the desktop still needs pumping then.
    if (host)
        host->runLoop();
}

bool EmbeddedFrame::eventually(const std::function<bool()>& done) {
    return test::runUntil([this] { pump(); }, done);
}

bool EmbeddedFrame::shows(Point position, Color color) {
    return eventually([&] { return host->pixel(position) == color.pixel(); });
}

WindowEvents EmbeddedFrame::logging(const std::string& name) {
    // The name is captured by value because the handlers outlive this call; the log is reached
    // through the fixture.
    const auto note = [this, name](const std::string& event) { log.push_back(name + " " + event); };
    const auto pair = [](int a, int b) { return std::to_string(a) + "," + std::to_string(b); };
    const auto at = [=](PointerEvent event) { return pair(event.position.x, event.position.y); };
    return {.pressed = [=](PointerEvent event) { note("press " + at(event)); },
            .moved =
                [=](PointerEvent event) {
                    if (event.buttonHeld)
                        note("drag " + at(event));
                },
            .released = [=](PointerEvent event) { note("release " + at(event)); },
            .keyDown = [=](KeyStroke key) { note("key " + pair(key.code, key.shift)); },
            .selectionChanged = [=] { note("selection"); },
            .doubleClicked = [=] { note("double"); }};
}

void EmbeddedFrame::expectLog(const std::vector<std::string>& expected) {
    EXPECT_TRUE(eventually([&] { return log.size() >= expected.size(); }));
    // Compares the whole log, so a surplus line fails too, and empties it even on a mismatch.
    EXPECT_EQ(std::exchange(log, {}), expected);
}

} // namespace zomi::platform
