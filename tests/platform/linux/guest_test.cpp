/*
 * Checks that the backend is a considerate guest: it copes without a display, leaves the host's
 * locale, environment, signals and X error handlers alone, and gives back what it takes from the
 * server. Cases that depend on how Qt starts or how the process ends run in a process of their
 * own, whose exit code carries the result back. The others share a fixture that opens a host
 * window and embeds frames in it.
 */
#include "platform/platform.h"
#include "support/linux/host_window.h"
#include "support/linux/virtual_display.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <clocale>
#include <csignal>
#include <filesystem>
#include <numeric>
#include <set>

#include <X11/Xlib.h>
#include <X11/extensions/XRes.h>
#include <X11/extensions/Xfixes.h>

// How the backend behaves as a guest in somebody else's process.

namespace zomi::platform {
namespace {

/// For what depends on how Qt starts or on how the process ends.
template <typename Work>
void inFreshProcess(Work work) {
    // This style starts the test program anew for the child rather than only forking, so nothing
    // that Qt or Xlib set up in earlier cases is carried over.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Failed checks in the child would go unnoticed here, so they are turned into exit code 1.
    // Leaving through exit also runs static destructors and exit handlers, which belongs to what
    // is tested.
    EXPECT_EXIT((work(), std::exit(testing::Test::HasFailure())), testing::ExitedWithCode(0), "");
}

// Creating the platform still succeeds. Windows and positions come back empty, sizes as zero, and
// the calls without a result must return quietly.
void expectNoWindows() {
    const Platform platform = createPlatform();
    EXPECT_FALSE(platform.desktop->createFrame());
    EXPECT_EQ(platform.desktop->screenSize(), Size{});
    EXPECT_FALSE(platform.desktop->pointerPosition());
    EXPECT_FALSE(platform.desktop->keyPressed(FunctionKey::F1));
    platform.desktop->confinePointer(Rect{0, 0, 9, 9});
    platform.desktop->updateHostWindow(1);
    platform.desktop->pumpEvents();
    EXPECT_EQ(platform.text->measure("text", {}, TextLayout::Lines), Size{});
    platform.dialogs->showMessage("text");
    EXPECT_FALSE(platform.dialogs->chooseFileToOpen({}));
}

TEST(Guest, DoesWithoutADisplayOrWidgets) {
    inFreshProcess([] {
        unsetenv("DISPLAY");
        expectNoWindows();
        // The variable now names a display that cannot be reached, which fails later than having
        // none at all.
        setenv("DISPLAY", ":9876", 1);
        expectNoWindows();

        test::VirtualDisplay::start();
        int count = 0;
        // Here a display exists, but the host's application is one without a graphical part, so no
        // widgets can be made.
        const QCoreApplication application(count, nullptr);
        expectNoWindows();
    });
}

// The settings are kept as text so that a failed comparison prints what differs, and sorted so
// that the order of the environment does not matter.
std::multiset<std::string> processSettings() {
    std::multiset<std::string> settings{std::setlocale(LC_ALL, nullptr)};
    for (char** entry = environ; *entry; ++entry)
        settings.insert(*entry);
    for (int number = 1; number < SIGRTMIN; ++number) {
        struct sigaction action {};
        // Without a new action sigaction only reads. A signal is noted when it is handled or
        // ignored, though not by which handler.
        sigaction(number, nullptr, &action);
        if (action.sa_handler != SIG_DFL)
            settings.insert("signal " + std::to_string(number));
    }
    return settings;
}

TEST(Guest, LeavesTheProcessAsItWasAndLetsItEndWithWindowsOpen) {
    inFreshProcess([] {
        test::VirtualDisplay::start();
        setenv("LC_ALL", "C.UTF-8", 1);
        setenv("DESKTOP_STARTUP_ID", "host", 1);
        // The lambdas capture nothing and so become plain function pointers, which can be compared
        // at the end.
        const XErrorHandler onError = [](Display*, XErrorEvent*) { return 0; };
        const XIOErrorHandler onLoss = [](Display*) { return 0; };
        XSetErrorHandler(onError);
        XSetIOErrorHandler(onLoss);
        test::HostWindow host({0, 0, 100, 100});
        // Taken after the host's window is open, so that whatever the host itself changes is part
        // of the starting state.
        const auto before = processSettings();

        // The three objects are deliberately never destroyed, so the process ends with its windows
        // open. Being static, they can also be used by the pumping lambda without a capture.
        static Platform* const platform = new Platform(createPlatform());
        static Frame* const frame = platform->desktop->createFrame().release();
        static TextBox* const box = frame->createTextBox().release();
        frame->setBounds({0, 0, 100, 100});
        box->setBounds({0, 0, 100, 100});
        box->show();
        frame->show();
        box->focus();
        EXPECT_TRUE(test::runUntil([] { platform->desktop->pumpEvents(); },
                                   [&] {
                                       // A letter is typed in each round until more than ten have
                                       // arrived, so those sent before the box had the focus may
                                       // be lost.
                                       host.type("a");
                                       return box->text().size() > 10;
                                   }));

        EXPECT_EQ(processSettings(), before);
        // Xlib has no way to ask for the handler, but setting one returns the handler it replaces.
        EXPECT_EQ(XSetErrorHandler(nullptr), onError);
        EXPECT_EQ(XSetIOErrorHandler(nullptr), onLoss);
    });
}

struct OnScreen : testing::Test {
    OnScreen() {
        test::VirtualDisplay::start();
        host.emplace(Rect{0, 0, 200, 200});
    }

    std::unique_ptr<Frame> openFrame(Desktop& desktop) {
        auto frame = desktop.createFrame();
        frame->setBounds({0, 0, 100, 100});
        frame->embedInto(host->handle());
        frame->show();
        return frame;
    }

    std::optional<test::HostWindow> host;
};

TEST_F(OnScreen, TheDesktopsPointerOverridesAWindowsOwnButNotTheHosts) {
    const auto desktop = createPlatform().desktop;
    const auto frame = openFrame(*desktop);
    const auto pointerAt = [&](Point position) {
        host->movePointer(position);
        frame->raise(); // Waits for the server.
        XFixesCursorImage* image = XFixesGetCursorImage(host->display());
        // Each element holds one pixel with its transparency, so zero means that nothing is drawn
        // there. The pixels are copied because the image is freed before they are counted.
        const std::vector pixels(image->pixels, image->pixels + image->width * image->height);
        const Point hotSpot{image->xhot, image->yhot};
        XFree(image);
        return std::pair{hotSpot, std::ranges::count_if(pixels, [](auto p) { return p != 0; })};
    };
    const auto hosts = pointerAt({150, 150});

    frame->setPointer(PointerShape::Pen);
    const auto pen = pointerAt({50, 50});
    EXPECT_EQ(pen.first, (Point{8, 22}));
    desktop->setPointer(PointerShape::Blank);
    // No visible pixel remains under the blank pointer. Over the host's own part of the window its
    // pointer has to stay as it was, and Default brings the frame's pen back.
    EXPECT_EQ(pointerAt({50, 50}).second, 0);
    EXPECT_EQ(pointerAt({150, 150}), hosts);
    desktop->setPointer(PointerShape::Default);
    EXPECT_EQ(pointerAt({50, 50}), pen);
}

TEST_F(OnScreen, WindowsLeaveNothingBehind) {
    Long ourWindow = 0;
    const auto cycle = [&] {
        const auto desktop = createPlatform().desktop;
        const auto frame = openFrame(*desktop);
        // The children are declared last and so destroyed first, followed by the frame and then
        // the desktop. The pointer is still confined at that moment.
        const std::unique_ptr<Window> children[] = {frame->createCanvas(), frame->createListBox(),
                                                    frame->createTextBox()};
        for (const auto& child : children) {
            child->setBounds({0, 0, 50, 50});
            child->setPointer(PointerShape::Pen);
            child->show();
        }
        desktop->keyPressed(FunctionKey::F1);
        desktop->confinePointer(Rect{0, 0, 50, 50});
        desktop->pumpEvents();
        ourWindow = frame->handle();
    };
    const auto resources = [&] {
        int count = 0;
        XResType* kinds = nullptr;
        // The server finds the client from the number of any of its resources. The window may be
        // gone by then, as its number still tells whose it was.
        XResQueryClientResources(host->display(), ourWindow, &count, &kinds);
        const long onServer = std::accumulate(
            kinds, kinds + count, 0L, [](long sum, XResType kind) { return sum + kind.count; });
        XFree(kinds);
        // Listing the folder opens a descriptor of its own, but it does so in both counts and
        // cancels out.
        return onServer + std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
    };

    constexpr int kCycles = 100;
    // One cycle comes before the first count, so that what is created once and kept is not taken
    // for a leak.
    cycle();
    const long before = resources();
    for (int i = 0; i < kCycles; ++i)
        cycle();
    // Qt makes a few things once, at a moment of its own choosing.
    EXPECT_LT(resources() - before, kCycles / 5);
}

} // namespace
} // namespace zomi::platform
