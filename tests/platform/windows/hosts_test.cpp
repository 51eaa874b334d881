/*
 * Runs the shared EmbeddedFrame tests in a plain Win32 host and adds cases that are checked with
 * Win32 calls. The tests drive the host as a user would, then look at the log, at return values or
 * at the system itself. A dialog call blocks until its dialog closes, so a test arms
 * whenADialogOpens beforehand and a timer acts from within the dialog's message loop.
 */
#include "platform/embedded_frame.h"
#include "platform/pen_pointer.h"
#include "platform/windows/native_window.h"

namespace zomi::platform {
namespace {

std::unique_ptr<test::EmbeddingHost> openPlain(Rect bounds, const test::TempFolder&) {
    return test::openHost(bounds);
}

/// Acts once, as soon as a dialog has come to the front.
void whenADialogOpens(std::function<void()> action) {
    // Static, because a TIMERPROC cannot capture. There is room for one action, so a second call
    // before the first has run replaces it.
    static std::function<void()> pending;
    pending = std::move(action);
    const TIMERPROC look = [](HWND, UINT, UINT_PTR timer, DWORD) CALLBACK {
        if (GetClassWord(GetActiveWindow(), GCW_ATOM) == reinterpret_cast<UINT_PTR>(WC_DIALOG) &&
            IsWindowVisible(GetActiveWindow())) {
            // The timer goes first, so that no later tick runs the action again if the action
            // handles messages itself.
            KillTimer(nullptr, timer);
            pending();
        }
    };
    SetTimer(nullptr, 0, 20, look);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(In, EmbeddedFrame, testing::Values(Host{"Win32", openPlain}),
                         testing::PrintToStringParamName());

bool weHaveTheFocus() {
    // Without a focus window in this thread GetFocus gives null, and so does GetParent of null,
    // which counts as not having the focus.
    return GetParent(GetFocus()) != nullptr;
}

void allowSlowDoubleClicks() {
    constexpr UINT kLongestAllowed = 5000;
    SetDoubleClickTime(kLongestAllowed);
}

Color colorBehindSelection(Color) {
    return Color::fromValue(GetSysColor(COLOR_HIGHLIGHT));
}

TEST_P(EmbeddedFrame, FileDialogsBeginWhereTheyAreToldAndLeaveTheWorkingFolder) {
    home.write("Texte/old.zmv", "");
    const auto workingFolder = std::filesystem::current_path();
    const std::string filter = "Speech|*.zmv|All|*.*";

    // The typed name has no extension, and the expected result gets .zmv from the filter.
    whenADialogOpens([&] { host->type("new\n"); });
    EXPECT_EQ(platform.dialogs->chooseFileToSave({"Save", filter, home / "Texte/old.zmv"}),
              home / "Texte/new.zmv");
    whenADialogOpens([&] { host->type("old.zmv\n"); });
    EXPECT_EQ(platform.dialogs->chooseFileToOpen({"Open", filter, home / "Texte"}),
              home / "Texte/old.zmv");
    whenADialogOpens([&] { host->tap("Escape"); });
    EXPECT_FALSE(platform.dialogs->chooseFileToOpen({}));
    EXPECT_EQ(std::filesystem::current_path(), workingFolder);
}

TEST_P(EmbeddedFrame, AMessageBoxInTheMiddleOfADragEndsTheDrag) {
    host->movePointer({20, 20});
    host->press();
    expectLog({"frame press 20,20"});
    // The button goes up while the box is open. The frame must log that release exactly once.
    whenADialogOpens([&] {
        host->release();
        host->tap("Return");
    });
    platform.dialogs->showMessage("Achtung");
    EXPECT_TRUE(eventually([&] { return std::ranges::count(log, "frame release 20,20") == 1; }));
}

TEST_P(EmbeddedFrame, TheDesktopsPointerOverridesAWindowsOwn) {
    const auto hotSpot = [] {
        ICONINFO cursor{};
        GetIconInfo(GetCursor(), &cursor);
        DeleteObject(cursor.hbmMask);
        return Point{Long(cursor.xHotspot), Long(cursor.yHotspot)};
    };
    frame->setPointer(PointerShape::Pen);
    host->movePointer({20, 20});
    EXPECT_TRUE(eventually([&] { return hotSpot() == kPenHotSpot; }));
    // No pointer movement follows, so the cursor must change within the call itself.
    platform.desktop->setPointer(PointerShape::Hourglass);
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_WAIT));
    platform.desktop->setPointer(PointerShape::Default);
    EXPECT_EQ(hotSpot(), kPenHotSpot);
    frame->setPointer(PointerShape::Default);
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
}

TEST_P(EmbeddedFrame, TheWindowClassGoesWithTheLastWindowEvenFromInsideAHandler) {
    const HWND window = win32::toSystem(frame->handle());
    wchar_t name[64];
    ASSERT_TRUE(GetClassNameW(window, name, std::size(name)));
    auto box = placed(frame->createTextBox(), "box");
    box->listen({.keyDown = [&](KeyStroke) {
        // The box is destroyed inside its own key handler, then the frame, then the old desktop
        // once its successor exists.
        box.reset();
        frame.reset();
        platform.desktop = createPlatform().desktop;
    }});
    box->focus();
    host->tap("a");
    ASSERT_TRUE(eventually([&] { return !frame; }));

    EXPECT_FALSE(IsWindow(window));
    WNDCLASSW description;
    EXPECT_FALSE(GetClassInfoW(win32::thisModule(), name, &description));
}

} // namespace zomi::platform
