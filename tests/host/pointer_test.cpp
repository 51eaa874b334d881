/*
 * Checks what the pointer does to a scene: which element it hits, how buttons switch, how
 * rollovers fade, when tips appear, and how drags end. Time passes only as the tests tick the fake
 * clock, so limits can be checked to the millisecond.
 */
#include "harness/rig.h"

#include <gmock/gmock.h>

namespace zomi::test {
namespace {

using namespace testing;

TEST(Pointer, TheOrderWordDecidesWhatIsHitAndEdgesAreOutside) {
    Rig rig;
    rig.open("SCRATCH", element("F", "ORDER='first'", {0, 0, 100, 10}) +
                            element("S1", "ORDER='second'", {20, 0, 80, 10}) +
                            element("S2", "ORDER='second'", {40, 0, 60, 10}) +
                            element("L1", "", {60, 0, 40, 10}) +
                            element("L2", "", {60, 0, 40, 10}) +
                            element("N", "ORDER='none'", {0, 0, 200, 10}));
    // Elements count from 1, and 0 is a miss. Both edges are outside: 20 still hits F, 21 hits S1,
    // and 100 hits nothing, as N is never hit. Where areas overlap, the default order beats
    // second, and second beats first. S2 wins over S1 as the later one, but L1 over L2 as the
    // earlier.
    for (const auto& [x, index] : {std::pair{0, 0}, {20, 1}, {21, 2}, {50, 3}, {99, 4}, {100, 0}})
        EXPECT_EQ(GetElementAt(rig.library->tables.Buttons, {x, 5}), index) << x;
}

TEST(Pointer, ButtonsOfEachKindSwitchAndReportInTheirOwnWay) {
    Rig rig;
    rig.open("SCRATCH",
             element("ONOFF", "SUBTYP='onoff'", {0, 0, 10, 10}, command("a")) +
                 element("R1", "SUBTYP='onoff' RADIOGROUP='g' STATE='active'", {10, 0, 10, 10}) +
                 element("R2", "SUBTYP='onoff' RADIOGROUP='G'", {20, 0, 10, 10}, command("r")) +
                 element("PUSH", "SUBTYP='onoffpush'", {30, 0, 10, 10}));
    for (const auto* name : {"ONOFF", "ONOFF", "R2", "R2", "PUSH"})
        rig.click(name);
    EXPECT_THAT(rig.events(),
                ElementsAre(Triple{"ButtonAktiv", "ONOFF", "active"}, sent("a"), sent("a"),
                            Triple{"ButtonAktiv", "R2", "passive"}, sent("r"), sent("r"),
                            Triple{"ButtonAktiv", "PUSH", "active"}));
    std::string looks;
    for (const Long x : {5, 15, 25, 35})
        looks += rig.shownAt({x, 5}).image;
    // ONOFF is back to passive after two clicks, while R2 stays active after its second and has
    // switched R1 off, though their groups differ in case. PUSH has sprung back after the one
    // pause of 100 ms.
    EXPECT_EQ(looks, "ppap");
    EXPECT_THAT(rig.clock.pauses, ElementsAre(100));
}

TEST(Pointer, ARolloverHoldsThenFadesEvenAcrossTheTimersWrap) {
    Rig rig;
    // 256 ms before a 32-bit clock starts again at 0, so the 501 ms of hold and fade run across
    // that point.
    rig.clock.time = 0xFFFFFF00;
    rig.open("SCRATCH", element("B", "SUBTYP='onoffrollover'", {0, 0, 10, 10}));
    rig.moveTo({5, 5});
    // An x of 0 is the element's left edge and so already outside.
    rig.moveTo({0, 5});
    rig.tick(250);
    EXPECT_EQ(rig.shownAt({5, 5}).image, 'r');
    rig.tick(125);
    EXPECT_EQ(rig.shownAt({5, 5}).image, 'q') << "halfway between the two images";
    rig.tick(125);
    EXPECT_EQ(rig["B"].State, "passiverollover");
    rig.tick(1);
    EXPECT_EQ(rig["B"].State, "passive");

    rig.moveTo({5, 5});
    EXPECT_EQ(rig.shownAt({5, 5}).image, 'r') << "the fade has not touched the skin";
}

TEST(Pointer, AQuickTipComesAfterItsWaitAndGoesWithThePointer) {
    Rig rig;
    rig.open("SCRATCH", element("B", "QUICKTIP='T_TIP'", {0, 0, 400, 300}));
    const auto tip = [&] {
        const FakeCanvas* box = rig.desktop.windows.first<FakeCanvas>();
        return box && box->visible ? box->bounds : Rect{};
    };
    rig.moveTo({100, 200});
    rig.tick(600);
    EXPECT_EQ(tip(), Rect{});
    rig.tick(1);
    // The tip needs more than 600 ms. Its box is 58 wide and centred on the pointer, 100 - 29 =
    // 71, with its top 35 above it.
    EXPECT_EQ(tip(), (Rect{71, 165, 58, 20}));

    rig.moveTo({399, 10});
    rig.tick();
    EXPECT_EQ(tip(), Rect{});
    rig.tick(601);
    // Above the pointer the top would be at -25, so the box goes below; centred, it would end at
    // 428, so it is moved left to end at 391, inside the 400.
    EXPECT_EQ(tip(), (Rect{333, 38, 58, 20}));

    // Sets the position without a move event, so the tick itself has to find that the pointer has
    // left.
    rig.desktop.position = {401, 0};
    rig.tick(1);
    rig.tick(1000);
    EXPECT_EQ(tip(), Rect{});
}

TEST(Pointer, AWindowDragEndsAtTheRelease) {
    Rig rig;
    rig.open("SCRATCH", element("BAR", "", {0, 0, 400, 20}, command("movewindow")));
    rig.press({10, 5});
    rig.moveTo({30, 2});
    rig.release();
    rig.moveTo({90, 9});
    EXPECT_EQ(rig.frame().bounds, (Rect{20, -3, 400, 300}));
}

TEST(Pointer, TheHostMayEndTheLibraryInsideAPressOrADrag) {
    // The first place is the button scratch_live, the second the fader. The library is ended from
    // within its own callback, and the tick afterwards must cope with that.
    for (const Point place : {Point{45, 265}, Point{110, 204}}) {
        Rig rig;
        rig.open("SCRATCH");
        rig.onEvent = [&](Triple&) { rig.zomi->ZomiEnd(); };
        rig.press(place);
        rig.tick();
        EXPECT_THAT(rig.desktop.windows.all, IsEmpty());
        EXPECT_FALSE(rig.sound.playing());
    }
}

} // namespace
} // namespace zomi::test
