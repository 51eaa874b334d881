/*
 * Places scroller heads by command, value, position and mouse and checks the centre of the head,
 * which is kept in StartWert and measured from the start of the bar. The centre runs from half a
 * head to the bar's length less that half: a 20 pixel head on a 200 pixel bar moves between 10 and
 * 190. Value 0 is at the left of a horizontal bar but at the bottom of a vertical one.
 */
#include "harness/rig.h"

#include <gmock/gmock.h>

namespace zomi::test {
namespace {

using namespace testing;

TEST(Scrollers, CommandsPlaceAndResizeTheHead) {
    struct Case {
        const char* word;
        const char* value;
        const char* name;
        Long centre;
    };
    Rig rig;
    rig.open("SCRATCH", scroller("H", {0, 0, 200, 8}, 100) +
                            scroller("V", {0, 20, 8, 200}, 50, "<VALUES POINTERHEIGHT='23'/>"));
    // The cases run in order on the same two scrollers, so a case begins where the head was left
    // before. 33 percent gives 10 + 180 * 33 / 100 = 69. 119304 * 180 * 100 still fits into 32
    // signed bits and is held at the end, 190, whereas 119305 * 180 * 100 does not and leaves the
    // head alone.
    for (const Case& c : {
             Case{"SetScrollerToValue", "H$%$33", "H", 69},
             Case{"SetScrollerToValue", "H$%$many", "H", 69},
             Case{"SetScrollerToValue", "H", "H", 69},
             Case{"increasescroller", "H", "H", 67},
             Case{"SetScrollerToValue", "H$%$2147483647", "H", 67},
             Case{"SetScrollerToValue", "H$%$119305", "H", 67},
             Case{"SetScrollerToValue", "H$%$-119305", "H", 67},
             Case{"SetScrollerToValue", "H$%$119304", "H", 190},
             Case{"decreasescroller", "H", "H", 190},
             Case{"increaseScrollerhead", "H", "H", 175},
             Case{"SetScrollerToValue", "V$%$0", "V", 189},
             Case{"SetScrollerToValue", "V$%$122000", "V", 189},
             Case{"SetScrollerToValue", "V$%$121000", "V", 11},
             Case{"SetScrollerToValue", "V$%$100", "V", 12},
         }) {
        rig.zomi->ModulBefehl(c.word, c.value);
        EXPECT_EQ(rig[c.name].StartWert, c.centre) << c.word << ' ' << c.value;
    }
    Scrollers& scrollers = rig.library->scrollers;
    EXPECT_EQ(scrollers.GetScrollerValue("V"), 997);

    scrollers.SetScrollerValue("H", 500);
    rig.frame().repainted.clear();
    // The enlarged head has 150 pixels of travel. 14317 * 150 * 1000 exceeds 32 signed bits and is
    // ignored, while 14316 fits and is held at 175.
    scrollers.SetScrollerValue("H", 14317);
    EXPECT_EQ(rig["H"].StartWert, 100) << "too far off the scale for 32 bits";
    EXPECT_THAT(rig.frame().repainted, IsEmpty());
    scrollers.SetScrollerValue("H", 14316);
    EXPECT_EQ(rig["H"].StartWert, 175);
}

TEST(Scrollers, APositionIsHeldBelowTheFarEndBeforeItIsRaisedToTheStart) {
    Rig rig;
    rig.open("SCRATCH", scroller("SHORT", {0, 0, 8, 10}, 0, "<VALUES POINTERHEIGHT='30'/>") +
                            scroller("V", {20, 0, 8, 200}, 50));
    Scrollers& scrollers = rig.library->scrollers;
    // A head of 30 on a bar of 10 puts the start, 15, behind the end, -5, so the order of the two
    // limits shows: 40 is first lowered to -5 and then raised to 15.
    ASSERT_EQ(std::tie(rig["SHORT"].PointerMin, rig["SHORT"].PointerMax), std::tuple(15, -5));
    for (const auto& [name, position, centre] : {
             std::tuple{"SHORT", 40, 15},
             {"SHORT", -40, 15},
             {"V", 300, 190},
             {"V", -3, 10},
             {"V", 77, 77},
         }) {
        EXPECT_TRUE(scrollers.SetScrollerPosition(name, position));
        EXPECT_EQ(rig[name].StartWert, centre) << name << ' ' << position;
    }
    EXPECT_FALSE(scrollers.SetScrollerPosition("NONE", 0));

    scrollers.MoveScroller("SHORT", 1);
    EXPECT_EQ(rig["SHORT"].StartWert, -5) << "a move is raised to the start first";
}

TEST(Scrollers, TilesEndFlushWithTheirSpanAndCapsSitOnTheHead) {
    Rig rig;
    rig.open("SCRATCH", scroller("H", {0, 0, 100, 8}, 50, "<SOURCE SCROLLERHEADLT='CAP'/>"),
             "<CAP><SOURCEPOSITION PATH='ctile.bmp' LEFT='6'/></CAP>");
    // Tiles are 8 pixels wide and the last one is pulled back over its neighbour to end flush. The
    // head from 40 to 59 has tiles at 40, 48 and 52, so 51 shows column 3 and 52 shows column 0.
    // The cap covers the first two pixels.
    const std::pair<Long, Origin> expected[] = {
        {39, {'b', 7}}, {40, {'c', 6}}, {42, {'h', 2}}, {51, {'h', 3}},
        {52, {'h', 0}}, {59, {'h', 7}}, {60, {'b', 4}}, {99, {'b', 7}},
    };
    for (const auto& [x, origin] : expected)
        EXPECT_EQ(rig.shownAt({x, 0}), origin) << x;
}

TEST(Scrollers, ADraggedHeadKeepsItsOffsetAndFallsSilentBeyondTheBar) {
    Rig rig;
    rig.open("SCRATCH", scroller("H", {10, 0, 200, 8}, 100, command("moved", "v")));
    // The bar starts at 10 and the centre is 100, so this grips 3 pixels right of the centre. At
    // 123 the centre becomes 123 - 10 - 3 = 110.
    rig.press({113, 4});
    rig.tick();
    rig.moveTo({123, 90});
    rig.tick();
    EXPECT_EQ(rig["H"].StartWert, 110);
    EXPECT_THAT(rig.events(), ElementsAre(sent("moved", "v"), sent("ScrollerChanged", "1"),
                                          sent("moved", "v"), sent("ScrollerChanged", "1")));

    rig.moveTo({300, 4});
    rig.tick();
    EXPECT_EQ(rig["H"].StartWert, 190);
    rig.events();
    rig.tick();
    rig.release();
    rig.moveTo({50, 4});
    rig.tick();
    EXPECT_THAT(rig.events(), IsEmpty());
}

} // namespace
} // namespace zomi::test
