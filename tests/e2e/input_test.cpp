/*
 * Lets a user press, drag and type in real scenes, and checks both what the library reports and
 * what the screen shows. Pictures of an element are taken first and compared later by shows and
 * changes, which tick until they hold, so no test needs a fixed pause. Because receives forgets
 * all up to the event it finds, the order of its calls is also the order in which the events must
 * come. EndingInside goes further and ends the library from within one of its own events.
 */
#include "e2e/embedding.h"

#include <gmock/gmock.h>

namespace zomi::test {
namespace {

using testing::HasSubstr;

TEST(Input, PressesLightAKeyAndPutItOutAgain) {
    Embedding scene("plixa");
    const PixelBuffer dark = scene.pictureOf("cut");
    // The key also shows in this value: -1 while it is dark, -2 while it is lit.
    EXPECT_EQ(scene.zomi.GetMatrixWert(1), -1);

    scene.click("cut");
    ASSERT_TRUE(scene.receives("ButtonAktiv|cut|active"));
    EXPECT_TRUE(scene.changes("cut", dark));
    EXPECT_EQ(scene.zomi.GetMatrixWert(1), -2);

    scene.click("cut");
    // Takes the pointer off the key before the comparison, so that the picture does not depend on
    // it.
    scene.user.movePointer(scene.application.placeIn("faceplate", {50, 3}));
    ASSERT_TRUE(scene.receives("cut|passive|"));
    EXPECT_TRUE(scene.shows("cut", dark));
}

TEST(Input, ASliderFollowsADragBeyondItsEdgeUntilTheRelease) {
    Embedding scene("plixa");
    const PixelBuffer before = scene.pictureOf("VOLUME");
    const auto volume = [&] { return scene.zomi.GetSliderValue("VOLUME"); };

    scene.user.movePointer(scene.application.placeIn("VOLUME", {77, 50}));
    scene.user.press();
    ASSERT_TRUE(scene.receives("ZomiBefehl|SliderChanged|"));
    // -30 percent lies left of the slider by almost a third of its width; the value stops at 0
    // there.
    scene.user.movePointer(scene.application.placeIn("VOLUME", {-30, 50}));
    EXPECT_TRUE(scene.until([&] { return volume() == 0; }));
    EXPECT_TRUE(scene.changes("VOLUME", before));

    scene.user.release();
    ASSERT_TRUE(scene.receives("VOLUME|0|"));
    scene.user.movePointer(scene.application.placeIn("VOLUME", {90, 50}));
    // The key serves as a marker. It is sent after the move, so once its event has come the move
    // has been handled too, and a volume of 0 proves that the release ended the drag.
    scene.user.tap("x");
    ASSERT_TRUE(scene.receives("ZomiKeyCode|88|0"));
    EXPECT_EQ(volume(), 0);
}

TEST(Input, TheTextFieldTakesTypingInAForeignWindow) {
    Embedding scene("robotvoice");
    scene.zomi.InitRobotVoice();
    // A click near the lower right corner puts the caret behind the existing text, which ends in
    // "it.".
    scene.click("ROBOT_TEXTFELD", {90, 90});
    const PixelBuffer before = scene.pictureOf("ROBOT_TEXTFELD");

    scene.user.type(" Typed, for real!");
    EXPECT_TRUE(scene.until([&] {
        // The typed keys arrive over several ticks, so the text is saved and read anew at each
        // check until it is complete.
        scene.zomi.SaveSpeachFile(scene.application / "typed.zmv");
        return scene.application.read("typed.zmv").ends_with("it. Typed, for real!\r\n");
    }));
    EXPECT_TRUE(scene.changes("ROBOT_TEXTFELD", before));
}

TEST(Input, KeysArriveAsVirtualKeyCodesAndMoveTheCrossfader) {
    Embedding scene("scratch");
    const PixelBuffer middle = scene.pictureOf("FADER_SCROLLER");
    scene.click("faceplate", {50, 3});

    scene.user.tap("Shift_L+1");
    // 49 is the virtual key code of "1", and the last value is 1 because Shift is held; the plain
    // "x" in the slider test gives 0.
    ASSERT_TRUE(scene.receives("ZomiKeyCode|49|1"));
    EXPECT_EQ(scene.zomi.GetFaderValueL(), 0);
    EXPECT_TRUE(scene.changes("FADER_SCROLLER", middle));

    scene.user.tap("2");
    EXPECT_TRUE(scene.shows("FADER_SCROLLER", middle));
}

TEST(Input, F2ClosesTheSceneAndF1BringsItBackAsItWasLeft) {
    Embedding scene("plixa");
    const Long first = scene.zomi.GetHwnd();
    const PixelBuffer before = scene.pictureOf("Plixafeld");
    scene.user.movePointer(scene.application.placeIn("Plixafeld", {9, 2}));
    scene.user.press();
    ASSERT_TRUE(scene.receives("ZomiBefehl|Matrixänderung|"));
    scene.user.release();
    ASSERT_TRUE(scene.changes("Plixafeld", before));
    const PixelBuffer drawn = scene.pictureOf("Plixafeld");

    scene.user.tap("F2");
    EXPECT_TRUE(scene.until([&] {
        // The host's background shows again where the scene was, so its window is gone.
        return scene.user.pixel({2, 2}) == HostWindow::kBackground.pixel();
    }));

    scene.user.tap("F1");
    // A new window handle tells that the scene has been opened again. That window is not yet in
    // the host's, hence the embed that follows.
    ASSERT_TRUE(scene.until([&] { return scene.zomi.GetHwnd() != first; }));
    scene.embed();
    EXPECT_TRUE(scene.shows("Plixafeld", drawn));
    EXPECT_EQ(scene.zomi.GetMatrixWert(1), 24);
}

struct Gesture {
    const char* application;
    const char* element;
    /// The host ends the library inside this event, the count-th time it comes.
    const char* event;
    // A count above 1 lets some events pass first, so that the end falls into the middle of a
    // drag.
    int count;
    Point percent{50, 50};
};

class EndingInside : public testing::TestWithParam<Gesture> {};

TEST_P(EndingInside, ClosesTheSceneAndTheLibraryStartsAgain) {
    const Gesture gesture = GetParam();
    Embedding scene(gesture.application);
    int seen = 0;
    scene.onEvent = [&](const std::string& event) {
        // seen grows only for events that match, and the equality lets ZomiEnd run once even if
        // more of them came.
        if (testing::Value(event, HasSubstr(gesture.event)) && ++seen == gesture.count)
            scene.zomi.ZomiEnd();
    };

    scene.user.movePointer(scene.application.placeIn(gesture.element, gesture.percent));
    scene.user.press();
    int step = 6;
    ASSERT_TRUE(scene.until([&] {
        // Swings the pointer by six pixels, first by -6, then by +6, so each check causes a new
        // move while the pointer stays near its place.
        step = -step;
        scene.user.movePointerBy({step, step});
        return scene.user.pixel({2, 2}) == HostWindow::kBackground.pixel();
    }));
    scene.user.release();
    // A higher number would mean that events still came after the end.
    EXPECT_EQ(seen, gesture.count);

    scene.zomi.setSendEvents(true);
    scene.zomi.ZomiStart();
    scene.embed();
    scene.click("close");
    // ZomiLoop is itself the condition here, because its return value tells that the scene was
    // closed.
    EXPECT_TRUE(runUntil([] {}, [&] { return scene.zomi.ZomiLoop(); }));
}

INSTANTIATE_TEST_SUITE_P(Gestures, EndingInside,
                         testing::Values(Gesture{"plixa", "play", "ButtonAktiv|play|", 1},
                                         Gesture{"plixa", "VOLUME", "|SliderChanged|", 3, {77, 50}},
                                         Gesture{"plixa", "ZM_EQUILIZER", "|eqSliderChange|", 2},
                                         Gesture{"plixa", "ZM_SAMPLELIST", "|Listclick|", 1},
                                         Gesture{"scratch", "FADER_SCROLLER", "hanged|", 3},
                                         Gesture{"scratch", "ZM_SCRATCH",
                                                 "|StartFadenPositionierung|", 1}),
                         [](const auto& instance) { return std::string(instance.param.element); });

} // namespace
} // namespace zomi::test
