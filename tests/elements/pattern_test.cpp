/*
 * Drives the step editor by mouse, clock and commands and reads it back through GetMatrixWert,
 * which gives 24 minus the row of the set cell, or a negative number where there is nothing to
 * play. Playing pages are strung together, sixteen steps to a page. A step lasts about 107.14 ms,
 * so one page ends between 1714.2 and 1714.3 ms. SetPlayTime alone already affects GetMatrixWert,
 * while lights and highlights are checked after a tick.
 */
#include "harness/rig.h"

#include <gmock/gmock.h>

#include <cmath>

namespace zomi::test {
namespace {

using namespace testing;

struct PatternEditor : Test, Rig {
    PatternEditor() { open("PLIXA"); }

    // Gives a point inside a cell. Columns are 10 pixels apart and rows 4, so cell(3, 10) is (45,
    // 52).
    static Point cell(Long column, Long row) { return {15 + 10 * column, 12 + 4 * row}; }

    void tap(Long column, Long row) {
        press(cell(column, row));
        release();
    }

    void playAt(double milliseconds) {
        zomi->SetPlayTime(milliseconds);
        tick();
    }

    void startPlaying() {
        click("play");
        playAt(1);
    }
};

TEST_F(PatternEditor, ADragSetsOneCellInEachColumnAndATapOnASetCellClearsIt) {
    press(cell(3, 10));
    tick();
    EXPECT_EQ(library->stores.PersistPlixa.text().find('1'), 340U);
    EXPECT_THAT(events(), ElementsAre(sent("Matrixänderung")));
    // The first move stays in column 3, so row 0 replaces row 10 there; the second sets a cell in
    // column 4 and leaves column 3 as it is.
    for (const Point place : {cell(3, 0), cell(4, 24)}) {
        moveTo(place);
        tick();
    }
    release();
    EXPECT_EQ(shownAt(cell(3, 10)).image, 'p');
    EXPECT_EQ(shownAt(cell(3, 0)), (Origin{'a', 45, 12}));
    EXPECT_EQ(zomi->GetMatrixWert(3), 24);
    EXPECT_EQ(zomi->GetMatrixWert(4), 0);

    tap(3, 0);
    EXPECT_EQ(zomi->GetMatrixWert(3), -1);
}

TEST_F(PatternEditor, StepsRunThroughThePlayingPages) {
    click("view3");
    tap(0, 3);
    click("active3");
    zomi->ModulBefehl("SetViewMatrix", "9");
    startPlaying();
    const auto rows = [this] {
        return std::vector{zomi->GetMatrixWert(0), zomi->GetMatrixWert(16), zomi->GetMatrixWert(48),
                           zomi->GetMatrixWert(-1)};
    };
    // Pages 1 and 3 play, so step 16 is the first of page 3, where row 3 gives 21. Step 48 lies
    // past the 32 playing steps.
    EXPECT_THAT(rows(), ElementsAre(-1, 21, -3, -3));
    // Two pages last about 3429 ms, so 3500 is past the end and step 48 changes from -3 to -4.
    zomi->SetPlayTime(3500);
    EXPECT_THAT(rows(), ElementsAre(-1, 21, -4, -3));
    click("loop");
    click("cut");
    // With the loop on, step 48 wraps by 32 to step 16 and gives the same 21.
    EXPECT_THAT(rows(), ElementsAre(-2, 21, 21, -3));

    // 1800 / 107.14 is 16.8, so step 16 is playing and the light of page 3 is on.
    playAt(1800);
    EXPECT_EQ((*this)["led3"].State, "active");
    EXPECT_EQ((*this)["led1"].State, "passive");
    EXPECT_EQ(shownAt(cell(0, 3)).image, 'r');
    EXPECT_EQ((*this)["LEVEL"].StartWert, 85);
}

TEST_F(PatternEditor, TheEndOfThePatternIsKnownBeforeTheClockFirstRuns) {
    zomi->SetPlayTime(0);
    zomi->SetPlayTime(500);
    EXPECT_EQ(zomi->GetMatrixWert(16), -3);
    zomi->SetPlayTime(1714.3);
    EXPECT_EQ(zomi->GetMatrixWert(16), -4);
}

TEST_F(PatternEditor, TheClockMovesItsLightOncePerStepAndStopsAtTheEnd) {
    startPlaying();
    playAt(107.2);
    EXPECT_EQ((*this)["takt1"].State, "passive");
    EXPECT_EQ((*this)["takt2"].State, "active");

    frame().repainted.clear();
    // The second step lasts until about 214.3 ms, so at 200 there is nothing new to paint.
    playAt(200);
    EXPECT_THAT(frame().repainted, IsEmpty());

    for (const double absurd : {-500.0, std::nan("")})
        playAt(absurd);
    playAt(1714.2);
    events();
    playAt(1714.3);
    EXPECT_THAT(events(), ElementsAre(sent("StopTaktleiste")));
    EXPECT_EQ((*this)["play"].State, "passive");
    EXPECT_EQ((*this)["takt16"].State, "passive");
}

TEST_F(PatternEditor, NoHighlightStaysAfterAStopJustBehindTheWrap) {
    tap(0, 5);
    click("loop");
    startPlaying();
    playAt(1700);
    // 1720 is about 5.7 ms into the second round, so the first column is highlighted again.
    playAt(1720);
    ASSERT_EQ(shownAt(cell(0, 5)).image, 'r');
    zomi->ModulBefehl("StopTaktleiste", "");
    EXPECT_EQ(shownAt(cell(0, 5)).image, 'a');
}

TEST_F(PatternEditor, APatternComesBackAtTheNextStartUnlessItWasReset) {
    const auto rowAfterRestart = [this] {
        zomi->ZomiEnd();
        restart();
        start();
        return zomi->GetMatrixWert(2);
    };
    tap(2, 4);
    EXPECT_EQ(rowAfterRestart(), 20);
    EXPECT_EQ(shownAt(cell(2, 4)).image, 'a');
    zomi->ModulBefehl("resetMatrix", "");
    EXPECT_EQ(rowAfterRestart(), -1);
}

TEST_F(PatternEditor, APresetBringsEverythingBackAndReportsItWithoutCommands) {
    tap(1, 1);
    click("BASS");
    zomi->SavePresets(folder / "song.pre");
    zomi->ModulBefehl("resetMatrix", "");
    click("MELLOW");
    click("active2");
    events();

    zomi->LoadPresets(folder / "song.pre");
    EXPECT_EQ(zomi->GetMatrixWert(1), 23);
    EXPECT_EQ(zomi->GetMatrixWert(16), -3) << "the second page no longer plays";
    const auto seen = events();
    const Triple bass[] = {sent("activatebutton", "BASS"), {"ButtonAktiv", "BASS", "active"}};
    EXPECT_NE(std::search(seen.begin(), seen.end(), bass, bass + 2), seen.end());
    EXPECT_THAT(seen, Contains(Triple{"MELLOW", "passive", ""}));
    EXPECT_THAT(seen, Not(Contains(sent("FillList", "BASS"))));
    EXPECT_EQ(seen.back(), sent("SetzeName", "Bass 0"));

    // The literal is split because the hex escape would otherwise take the following 1 as another
    // digit. The byte E4 is ä in Latin-1. So short a text leaves the cell in column 1 as the
    // previous preset set it.
    zomi->LoadPresets(folder.write("short.pre", "\r\n1\xE4"
                                                "1"));
    EXPECT_EQ(zomi->GetMatrixWert(0), 24);
    EXPECT_EQ(zomi->GetMatrixWert(1), 23);
    EXPECT_EQ(library->stores.PersistPlixa.text(), "1ä1");
}

} // namespace
} // namespace zomi::test
