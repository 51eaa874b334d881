/*
 * Checks a frame embedded in a host's window from the outside: what pixels the host's window
 * shows, which events reach the frame and its children, and what happens when windows vanish at
 * awkward moments. Input is made by the host, travels through the windowing system and comes back
 * as lines in a log, which expectLog compares and empties. Painting and input arrive late, so
 * results are mostly polled for while events are pumped. A case has to take its expected lines out
 * of the log before it makes the next input.
 */
#include "platform/embedded_frame.h"

namespace zomi::platform {
namespace {

constexpr Color kHostColor = test::EmbeddingHost::kBackground;

TEST_P(EmbeddedFrame, CoversExactlyItsPixelsAndFollowsTheHostsResizing) {
    EXPECT_EQ(platform.desktop->screenSize().width, 1280);
    // A frame of 301 by 201 covers columns 0 to 300 and rows 0 to 200, so this is its last pixel
    // and the next two lie just outside.
    EXPECT_TRUE(shows({300, 200}, kRed));
    EXPECT_TRUE(shows({301, 200}, kHostColor));
    EXPECT_TRUE(shows({300, 201}, kHostColor));

    host->resize(frame->handle(), {450, 350});
    // The frame has grown beyond its image. Column 399 is the last that the image fills, and past
    // it the frame shows the default color rather than the host's background.
    EXPECT_TRUE(shows({399, 299}, kRed));
    EXPECT_TRUE(shows({400, 299}, {}));
    const Point corner = host->toScreen({});
    EXPECT_EQ(frame->screenBounds(), (Rect{corner.x, corner.y, 450, 350}));
}

TEST_P(EmbeddedFrame, RepaintsWhatIsMarkedAndNoMore) {
    frame->update();
    // The copy starts at 10,10 within a buffer of 30 by 30, which leaves 20 pixels each way. It
    // therefore fills 10 to 29 on the screen and stops there, although the target area is larger.
    frame->copyToScreen({10, 10, 50, 50}, PixelBuffer({30, 30}, kBlue), {10, 10});
    EXPECT_EQ(host->pixel({29, 29}), kBlue.pixel());
    EXPECT_EQ(host->pixel({30, 29}), kRed.pixel());

    frame->image().fill(frame->image().bounds(), kGreen);
    // Two far-apart areas are marked. Painting the one rectangle around both would also turn 15,15
    // and 99,100 green, so those two pixels show that the areas stay separate.
    frame->invalidate({0, 0, 15, 15});
    frame->invalidate({100, 100, 1, 1});
    frame->update();
    EXPECT_EQ(host->pixel({14, 14}), kGreen.pixel());
    EXPECT_EQ(host->pixel({100, 100}), kGreen.pixel());
    EXPECT_EQ(host->pixel({15, 15}), kBlue.pixel());
    EXPECT_EQ(host->pixel({99, 100}), kRed.pixel());

    // The right and lower edges, 15 + INT32_MAX, do not fit into 32 bits, so the area has to be
    // clipped without overflowing. A wrapped edge would make it empty and leave the pixel blue.
    frame->invalidate({15, 15, INT32_MAX, INT32_MAX});
    EXPECT_TRUE(shows({15, 15}, kGreen));
}

TEST_P(EmbeddedFrame, ChildrenStackAndUncover) {
    auto below = placed(frame->createCanvas(), "below");
    below->image() = PixelBuffer({151, 100}, kGreen);
    const auto above = placed(frame->createTextBox(), "above");
    above->setStyle({.background = kBlue});
    // Both children have the same bounds, and the one created later lies on top until the other is
    // raised.
    EXPECT_TRUE(shows({200, 100}, kBlue));
    below->raise();
    EXPECT_TRUE(shows({101, 51}, kGreen));
    EXPECT_TRUE(shows({100, 51}, kRed));
    above->hide();
    below.reset();
    // Hiding one child and destroying the other must both bring back the frame's own picture
    // underneath.
    EXPECT_TRUE(shows({200, 100}, kRed));
}

TEST_P(EmbeddedFrame, ADragStaysWithItsWindowAndASecondClickIsAPress) {
    const auto child = placed(frame->createCanvas(), "child");
    // Positions are told relative to the window that gets the event. The child starts at 101,51,
    // so 111,62 in the host becomes 10,11.
    host->click({111, 62});
    expectLog({"child press 10,11", "child release 10,11"});
    host->press();
    expectLog({"child press 10,11"});
    // The pointer is now far outside the child, yet the held button keeps the events with it: 50 -
    // 101 is -51 and 300 - 51 is 249.
    host->movePointer({50, 300});
    expectLog({"child drag -51,249"});
    host->release();
    host->click({7, 8}, test::EmbeddingHost::kWheelUp);
    host->click({7, 8}, test::EmbeddingHost::kRightButton);
    // The wheel and the right button were both clicked at 7,8, but together they give just one
    // press and one release.
    expectLog({"child release -51,249", "frame press 7,8", "frame release 7,8"});
}

TEST_P(EmbeddedFrame, KeysHaveTheirWindowsCodes) {
    frame->focus();
    // Each line is a key code and the modifiers held: 1 for Shift, 2 for Control and, in the next
    // case, 4 for Alt. A modifier's own key already carries its flag.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"a", {"65,0"}},
        {"Escape", {"27,0"}},
        {"Shift_L+1", {"16,1", "49,1"}},
        {"Control_L+F5", {"17,2", "116,2"}},
        {"equal", {"187,0"}},
        {"minus", {"189,0"}},
        {"KP_Add", {"107,0"}},
        {"KP_Subtract", {"109,0"}},
    };
    // The pair is taken by value, so putting the prefix before each line changes a copy and not
    // the constant table.
    for (auto [chord, keys] : cases) {
        host->tap(chord);
        for (std::string& key : keys)
            key.insert(0, "frame key ");
        expectLog(keys);
    }
}

TEST_P(EmbeddedFrame, AltF4IsAKeyAlsoWhenItStandsAlone) {
    const auto alone = platform.desktop->createFrame();
    alone->listen(logging("alone"));
    alone->setBounds({700, 600, 100, 100});
    alone->show();
    alone->focus();
    // Keys go to the window that has the focus, so typing has to wait until the server has really
    // moved it.
    ASSERT_TRUE(eventually([&] { return host->focusedWindow() == alone->handle(); }));
    alone->moveBy({10, 20});
    EXPECT_TRUE(eventually([&] { return alone->screenBounds() == Rect{710, 620, 100, 100}; }));
    host->hold("Alt_L", true);
    expectLog({"alone key 18,4"});
    host->tap("F4");
    host->hold("Alt_L", false);
    expectLog({"alone key 115,4"});
}

TEST_P(EmbeddedFrame, TheHostKeepsItsKeysWhileThePointerRestsOnUs) {
    platform.desktop->keyPressed(FunctionKey::F1);
    host->takeFocus();
    host->movePointer({20, 20});
    host->tap("F1");
    EXPECT_TRUE(eventually([&] { return host->keysReceived() == 1; }));
    EXPECT_THAT(log, testing::IsEmpty());

    // F1 is up again by now, but the tap is remembered until somebody asks. Asking uses it up,
    // which is why F1 reads false further down, while F2 stays true for as long as it is held.
    EXPECT_TRUE(eventually([&] { return platform.desktop->keyPressed(FunctionKey::F1); }));
    EXPECT_FALSE(platform.desktop->keyPressed(FunctionKey::F2));
    host->hold("F2", true);
    EXPECT_TRUE(eventually([&] { return platform.desktop->keyPressed(FunctionKey::F2); }));
    EXPECT_TRUE(platform.desktop->keyPressed(FunctionKey::F2));
    EXPECT_FALSE(platform.desktop->keyPressed(FunctionKey::F1));
    host->hold("F2", false);
}

TEST_P(EmbeddedFrame, ThePointerIsConfinedFromInsideAPress) {
    Desktop& desktop = *platform.desktop;
    const auto child = placed(frame->createCanvas(), "child");
    const Point corner = host->toScreen({});
    host->movePointer({20, 20});
    host->press();
    expectLog({"frame press 20,20"});
    // The area starts at 10,10 in the host and is 200 by 100, so the pointer can reach 10 to 209
    // across and 10 to 109 down. A move far beyond stops at 209,109, and a click at 0,0 lands on
    // 10,10.
    desktop.confinePointer(Rect{corner.x + 10, corner.y + 10, 200, 100});

    host->movePointerBy({900, 900});
    expectLog({"frame drag 209,109"});
    host->release();
    expectLog({"frame release 209,109"});
    desktop.movePointer(host->toScreen({30, 40}));
    EXPECT_EQ(desktop.pointerPosition(), host->toScreen({30, 40}));
    host->click({0, 0});
    expectLog({"frame press 10,10", "frame release 10,10"});
    host->tap("r");
    expectLog({"frame key 82,0"});

    desktop.confinePointer(std::nullopt);
    host->movePointer({400, 300});
    EXPECT_EQ(desktop.pointerPosition(), host->toScreen({400, 300}));
}

TEST_P(EmbeddedFrame, AHandlerMayPumpDestroyItsWindowAndThrow) {
    // The handler destroys the frame it was called from, pumps events from within and then throws.
    // The exception must not get out through the event loop, and the release that follows must
    // find no handler.
    frame->listen({.pressed =
                       [&](PointerEvent) {
                           frame.reset();
                           pump();
                           throw std::runtime_error("from the host");
                       },
                   .released = [](PointerEvent) { FAIL() << "an event after the end"; }});
    host->click({5, 5});
    EXPECT_TRUE(shows({5, 5}, kHostColor));
}

TEST_P(EmbeddedFrame, SurvivesTheHostsWindowAndApplication) {
    const auto box = placed(frame->createTextBox(), "box");
    const auto list = placed(frame->createListBox(), "list");
    // Runs twice: once after the host's window was destroyed, and again after the host object
    // itself is gone. None of the calls may crash, and a new canvas is refused.
    const auto useEverything = [&] {
        for (Window* window : std::initializer_list<Window*>{box.get(), list.get(), frame.get()}) {
            window->hide();
            window->setBounds({1, 2, 30, 40});
            window->show();
            window->raise();
            window->focus();
            window->setPointer(PointerShape::Pen);
        }
        box->setText("text");
        list->append("entry");
        frame->invalidate({0, 0, 10, 10});
        frame->update();
        frame->moveBy({1, 1});
        frame->minimize();
        frame->embedInto(frame->handle());
        EXPECT_FALSE(frame->createCanvas());
        pump();
    };
    host->destroy();
    useEverything();
    host.reset();
    useEverything();
}

} // namespace
} // namespace zomi::platform
