#include "platform/embedded_frame.h"
#include "support/linux/host_window.h"
#include "support/linux/virtual_display.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace zomi::platform {
namespace {

using test::TempFolder;

struct Workstation {
    explicit Workstation(const TempFolder& home) {
        test::provideScreen();
        setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
        setenv("XDG_CACHE_HOME", home.path().c_str(), 1);
    }

    void pump() {}
};

struct ManagedWorkstation : Workstation {
    explicit ManagedWorkstation(const TempFolder& home)
        : Workstation(home),
          manager({"openbox", "--sm-disable", "--startup", "touch " + home / "ready"}) {
        EXPECT_TRUE(test::runUntil([] {}, [&] { return home.has("ready"); }));
    }

    test::ChildProcess manager;
};

/// Has a Qt application of its own, which scales its windows by an awkward factor.
struct QtWorkstation : Workstation {
    explicit QtWorkstation(const TempFolder& home) : Workstation(home) {
        static std::array<const char*, 4> arguments{"host", "-platform", "xcb", nullptr};
        static int count = 3;
        // Where the tests share one process, an earlier one has left the library's application.
        delete QCoreApplication::instance();
        setenv("QT_SCALE_FACTOR", "1.5", 1);
        setenv("QT_XCB_GL_INTEGRATION", "none", 1);
        application = std::make_unique<QApplication>(count, const_cast<char**>(arguments.data()));
    }

    void pump() { QApplication::processEvents(); }

    std::unique_ptr<QApplication> application;
};

template <typename Around>
std::unique_ptr<test::EmbeddingHost> openIn(Rect bounds, const TempFolder& home) {
    struct Opened : Around, test::HostWindow {
        Opened(Rect area, const TempFolder& folder) : Around(folder), HostWindow(area) {}
        void runLoop() override { Around::pump(); }
    };
    return std::make_unique<Opened>(bounds, home);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(In, EmbeddedFrame,
                         testing::Values(Host{"Xlib", openIn<Workstation>},
                                         Host{"Managed", openIn<ManagedWorkstation>},
                                         Host{"Qt", openIn<QtWorkstation>}),
                         testing::PrintToStringParamName());

bool weHaveTheFocus() {
    return QApplication::focusWidget() != nullptr;
}

void allowSlowDoubleClicks() {
    QApplication::setDoubleClickInterval(60'000);
}

Color colorBehindSelection(Color text) {
    return text;
}

TEST_P(EmbeddedFrame, NumLockTurnsThePadIntoDigits) {
    frame->focus();
    for (const char* chord : {"KP_1", "Num_Lock+KP_1", "Num_Lock"})
        host->tap(chord);
    expectLog({"frame key 35,0", "frame key 144,0", "frame key 97,0", "frame key 144,0"});
}

TEST_P(EmbeddedFrame, AFileNameTypedIntoTheSaveDialogGetsItsExtension) {
    home.write("Texte/old.zmv", "");
    frame->focus();
    QTimer user;
    user.callOnTimeout([&] {
        const QWidget* box = QApplication::activeModalWidget();
        if (box && box->isActiveWindow()) {
            user.stop();
            host->type("new\n");
        }
    });
    user.start(5);
    EXPECT_EQ(platform.dialogs->chooseFileToSave(
                  {"Save", "Speech|*.zmv|All|*.*", home.path() + "\\TEXTE\\old.zmv"}),
              home / "Texte/new.zmv");
    // Once the box has gone, a window manager gives the focus to the host's window in its own
    // time, which may come after the library has handed it back. A host passes it on to the scene.
    EXPECT_TRUE(eventually([&] {
        if (host->focusedWindow() == host->handle())
            frame->focus();
        return host->focusedWindow() == frame->handle();
    }));
}

} // namespace zomi::platform
