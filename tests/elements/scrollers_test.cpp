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
    for (const Case& c : {
             Case{"SetScrollerToValue", "H$%$33", "H", 69},
             Case{"SetScrollerToValue", "H$%$many", "H", 69},
             Case{"SetScrollerToValue", "H", "H", 69},
             Case{"increasescroller", "H", "H", 67},
             Case{"SetScrollerToValue", "H$%$2147483647", "H", 190},
             Case{"decreasescroller", "H", "H", 190},
             Case{"increaseScrollerhead", "H", "H", 175},
             Case{"SetScrollerToValue", "V$%$0", "V", 189},
             Case{"SetScrollerToValue", "V$%$100", "V", 12},
         }) {
        rig.zomi->ModulBefehl(c.word, c.value);
        EXPECT_EQ(rig[c.name].StartWert, c.centre) << c.word << ' ' << c.value;
    }
    EXPECT_EQ(rig.library->scrollers.GetScrollerValue("V"), 997);
}

TEST(Scrollers, TilesEndFlushWithTheirSpanAndCapsSitOnTheHead) {
    Rig rig;
    rig.open("SCRATCH", scroller("H", {0, 0, 100, 8}, 50, "<SOURCE SCROLLERHEADLT='CAP'/>"),
             "<CAP><SOURCEPOSITION PATH='ctile.bmp' LEFT='6'/></CAP>");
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
