/*
 * Checks sliders and turning knobs built as one element S: how the value sets the knob position
 * and the picture frame, and how a drag writes the value back. The position is the value's share
 * of the travel, and the frame its share of PHASES, rounded down and held at the last frame. S is
 * persistent in Global, so a dragged value also ends up in that store.
 */
#include "harness/rig.h"

#include <gmock/gmock.h>

namespace zomi::test {
namespace {

using namespace testing;

std::string slider(std::string_view kind, Rect area, const std::string& values) {
    return element("S", "PERSISTENT='Global' SUBTYP='" + std::string(kind) + "'", area,
                   "<VALUES " + values + "/>");
}

TEST(Sliders, TheValueDecidesKnobAndFrame) {
    struct Case {
        const char* kind;
        const char* values;
        Long position;
        Long frame;
    };
    // A slider adds POINTERMIN: 10 + 50 * 100 / 100 = 60. A turn counts from the start of its
    // travel: 271 * 50 / 100, rounded down, is 135. Without MAX, POINTERMIN and DEFAULTPHASE are
    // taken as they are.
    for (const Case& c : {
             Case{"slider", "MAX='100' STARTWERT='50' POINTERMIN='10' POINTERMAX='110' PHASES='20'",
                  60, 10},
             Case{"slider", "MAX='4' STARTWERT='1' PHASES='2'", 0, 0},
             Case{"slider", "POINTERMIN='7' DEFAULTPHASE='3'", 7, 3},
             Case{"turn", "MAX='100' STARTWERT='50' POINTERMIN='-136' POINTERMAX='135' PHASES='30'",
                  135, 15},
             Case{"turn", "MAX='100' STARTWERT='50' POINTERMAX='90' DEFAULTPHASE='3'", 45, 3},
         }) {
        Rig rig;
        rig.open("SCRATCH", slider(c.kind, {0, 0, 10, 10}, c.values));
        EXPECT_EQ(std::tie(rig["S"].PointerPosition, rig["S"].DefaultPhase),
                  std::tie(c.position, c.frame))
            << c.values;
    }

    Rig rig;
    rig.open("SCRATCH", slider("turn", {}, "MAX='1'"));
    EXPECT_THAT(rig.dialogs.messages, ElementsAre(StartsWith("S Anfangs und Endwert")));
}

TEST(Sliders, AValueAtOrPastTheEndShowsTheLastFrame) {
    struct Case {
        const char* kind;
        const char* orientation;
        double level;
        Origin shown;
    };
    // Ten frames are numbered 0 to 9, so a level of 1 or more is held at 9. Horizontal and turn
    // frames lie below each other, 9 * 25 = 225; vertical ones lie side by side, 9 * 10 = 90.
    for (const Case& c : {
             Case{"volumeslider", "horizontal", 1.1, {'p', 0, 225}},
             Case{"volumeslider", "vertical", 1, {'p', 90, 0}},
             Case{"volumeslider", "vertical", 0.5, {'p', 50, 0}},
             Case{"turn", "", 1, {'p', 0, 225}},
             Case{"turn", "", 0.5, {'p', 0, 125}},
         }) {
        Rig rig;
        rig.open("SCRATCH",
                 slider(c.kind, {0, 0, 10, 25},
                        std::string("MAX='100' POINTERMAX='90' PHASES='10' ORIENTATION='") +
                            c.orientation + "'"));
        rig.library->sliders.UpdateVolumeSlider(rig.library->tables.Buttons.numberOf("S"), c.level);
        EXPECT_EQ(rig.shownAt({0, 0}), c.shown) << c.kind << ' ' << c.orientation << ' ' << c.level;
    }
}

TEST(Sliders, ADragFollowsStoresAndReportsOnEveryTick) {
    Rig rig;
    rig.open("SCRATCH", slider("slider", {100, 0, 120, 2},
                               "ORIENTATION='horizontal' MAX='127' STARTWERT='38' PHASES='64' "
                               "POINTERMIN='10' POINTERMAX='110' POINTERWIDTH='20'"));
    rig.press({150, 1});
    rig.tick();
    EXPECT_THAT(rig.events(), IsEmpty()) << "the edge of the knob is no grab";
    rig.release();

    rig.press({140, 1});
    // 160 lies 50 pixels along the 100 pixels of travel, which is 63.5 of 127, kept as 64. The
    // frame is 64 * 64 / 127 = 32, and at two rows a frame its picture begins at row 64. Two ticks
    // report twice but paint once.
    rig.moveTo({160, 1});
    rig.frame().repainted.clear();
    rig.tick();
    rig.tick();
    EXPECT_EQ(rig.zomi->GetSliderValue("S"), 64);
    EXPECT_EQ(rig.shownAt({100, 0}), (Origin{'p', 0, 64}));
    EXPECT_THAT(rig.frame().repainted, ElementsAre(rig["S"].rect()));
    EXPECT_THAT(rig.events(), ElementsAre(Triple{"get", "S", "38"}, sent("SliderChanged", "1"),
                                          sent("SliderChanged", "1")));

    rig.moveTo({390, 1});
    rig.tick();
    EXPECT_EQ(rig.shownAt({100, 0}), (Origin{'p', 0, 126})) << "the last frame";
    rig.events();
    // The value is already at its end and the pointer is beyond the bar, so this tick reports
    // nothing.
    rig.moveTo({395, 1});
    rig.tick();
    EXPECT_THAT(rig.events(), IsEmpty());
    EXPECT_EQ(rig.library->stores.PersistGlobal.GetStoreValue("S"), "127");
}

TEST(Sliders, AVerticalOneGrowsUpwardAndNoTravelDividesByNothing) {
    for (const auto& [travel, expected] :
         {std::pair{"POINTERMAX='100'", 55}, {"POINTERMAX='0'", 0}}) {
        Rig rig;
        rig.open("SCRATCH", slider("slider", {0, 10, 10, 200},
                                   std::string("ORIENTATION='vertical' MAX='100' STARTWERT='50' "
                                               "POINTERHEIGHT='20' ") +
                                       travel));
        // The lowest row of the element is 10 + 200 - 1 = 209, and the position counts upward from
        // there.
        const Long knob = 209 - rig["S"].PointerPosition;
        rig.press({5, knob});
        rig.moveTo({5, knob - 5});
        rig.tick();
        EXPECT_EQ(rig["S"].StartWert, expected);
    }
}

} // namespace
} // namespace zomi::test
