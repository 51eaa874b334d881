/*
 * Sets up the host and the frame for the embedding cases and gives them their means to wait and
 * look. SetUp prepares the display first, then the window manager or Qt application that the
 * parameter asks for, then the host's window, and the platform last, so that the backend meets a
 * host already running. Everything asynchronous goes through eventually, which pumps events until
 * a condition holds.
 */
#include "platform/linux/embedded_frame.h"

#include <cstdlib>

namespace zomi::platform {
namespace {

std::string hostName(const testing::TestParamInfo<Host>& info) {
    // The names stand in the order of the enumerators, and at() throws for a value that has no
    // name.
    return std::array{"Xlib", "Managed", "Qt"}.at(static_cast<std::size_t>(info.param));
}

} // namespace

INSTANTIATE_TEST_SUITE_P(In, EmbeddedFrame, testing::Values(Host::Xlib, Host::Managed, Host::Qt),
                         hostName);

void EmbeddedFrame::SetUp() {
    test::VirtualDisplay::start();
    // Settings and caches go to the temporary folder, so what the user has configured cannot
    // change the outcome.
    setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
    setenv("XDG_CACHE_HOME", home.path().c_str(), 1);
    if (GetParam() == Host::Managed) {
        // The window manager runs the startup command once it is up, so the file that touch
        // creates tells when windows will be managed.
        windowManager.emplace(std::vector<std::string>{"openbox", "--sm-disable", "--startup",
                                                       "touch " + home / "ready"});
        ASSERT_TRUE(test::runUntil([] {}, [&] { return home.has("ready"); }));
    }
    if (GetParam() == Host::Qt) {
        // Qt keeps references to the count and the arguments for as long as the application lives,
        // hence static. The count leaves out the closing null.
        static std::array<const char*, 4> arguments{"host", "-platform", "xcb", nullptr};
        static int count = 3;
        // Where the tests share one process, an earlier one has left the library's application.
        delete QCoreApplication::instance();
        // Qt reads these when the application starts, so they have to be set before it is made.
        setenv("QT_SCALE_FACTOR", "1.5", 1);
        setenv("QT_XCB_GL_INTEGRATION", "none", 1);
        application = std::make_unique<QApplication>(count, const_cast<char**>(arguments.data()));
    }

    host.emplace(Rect{100, 80, 500, 400});
    // The pointer rests in the host but outside the frame, so a case starts without one hovering
    // over it.
    host->movePointer({450, 350});
    platform = createPlatform();
    frame = platform.desktop->createFrame();
    ASSERT_TRUE(frame);
    frame->listen(logging("frame"));
    frame->image() = PixelBuffer({400, 300}, kRed);
    frame->setBounds({700, 600, 301, 201});
    frame->show();
    // The frame was placed at 700,600 as a window of its own. Embedding brings it to the host's
    // upper left corner, as the next check confirms.
    frame->embedInto(host->handle());
    ASSERT_TRUE(shows({0, 0}, kRed));
}

void EmbeddedFrame::pump() {
    platform.desktop->pumpEvents();
    if (application)
        QApplication::processEvents();
}

bool EmbeddedFrame::eventually(const std::function<bool()>& done) {
    return test::runUntil([this] { pump(); }, done);
}

bool EmbeddedFrame::shows(Point position, Color color) {
    return eventually([&] { return host->pixel(position) == color.pixel(); });
}

WindowEvents EmbeddedFrame::logging(const std::string& name) {
    // The handlers copy the name but reach the log through this fixture, so the windows that hold
    // them must not outlive it.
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
    // Lines beyond the expected ones that have already come make this fail. The log is emptied
    // either way, so one mismatch does not spoil the next comparison.
    EXPECT_EQ(std::exchange(log, {}), expected);
}

} // namespace zomi::platform
