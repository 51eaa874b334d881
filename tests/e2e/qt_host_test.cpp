/*
 * Embeds a scene in a Qt widget while a Qt event loop turns before each tick, by way of the pump
 * given to Embedding. The scene starts in the Xlib window, moves into the widget laid over it,
 * takes a click and typed text there, and is ended while the widget stays.
 */
#include "e2e/embedding.h"
#include "support/linux/virtual_display.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <array>

namespace zomi::test {
namespace {

TEST(QtHost, EmbedsASceneThatItsOwnEventLoopServes) {
    VirtualDisplay::start({1280, 960});
    // Qt keeps referring to the count and the array, so both are locals that outlive the
    // application. The count leaves out the closing null.
    std::array<const char*, 4> arguments{"host", "-platform", "xcb", nullptr};
    int count = 3;
    const QApplication application(count, const_cast<char**>(arguments.data()));

    QWidget window;
    Embedding scene("robotvoice", [] {
        // Runs Qt for about a millisecond and then returns to the test.
        QEventLoop loop;
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
        loop.exec();
    });
    scene.zomi.InitRobotVoice();
    const PixelBuffer key = scene.pictureOf("ROBOT_WAVE");

    // The Qt window covers the Xlib one, so that the user's positions hold for both.
    const Point corner = scene.user.toScreen({0, 0});
    window.setGeometry(corner.x, corner.y, scene.zomi.GetSizeX("robotvoice"),
                       scene.zomi.GetSizeY("robotvoice"));
    window.show();
    // The empty widget must first hide the key; otherwise the match after embed could come from
    // the old window.
    ASSERT_TRUE(scene.changes("ROBOT_WAVE", key));
    scene.embed(static_cast<Long>(window.winId()));
    ASSERT_TRUE(scene.shows("ROBOT_WAVE", key));

    scene.click("ROBOT_TEXTFELD", {90, 90});
    // Typing has to wait until Qt has the keyboard focus, or the first keys could be lost.
    ASSERT_TRUE(scene.until([&] { return QApplication::focusWindow() != nullptr; }));
    scene.user.type(" Hello, Qt.");
    EXPECT_TRUE(scene.until([&] {
        scene.zomi.SaveSpeachFile(scene.application / "typed.zmv");
        return scene.application.read("typed.zmv").ends_with("Hello, Qt.\r\n");
    }));
    scene.click("ROBOT_VOICELIST", {50, 25});
    EXPECT_TRUE(scene.receives("ZomiBefehl|Listclick|"));

    scene.zomi.ZomiEnd();
    EXPECT_TRUE(scene.changes("ROBOT_WAVE", key));
    EXPECT_TRUE(window.isVisible());
}

} // namespace
} // namespace zomi::test
