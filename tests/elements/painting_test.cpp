/*
 * Checks what reaches the screen and the text calls when elements are painted. The tests start a
 * layout through Rig, change something, and read back either the Origin of a pixel, meaning the
 * image it came from and the place in that image, or the text and font last drawn. Table entries
 * and the dpi are changed after opening and show up when SetSample draws the caption again.
 */
#include "harness/rig.h"

#include <gmock/gmock.h>

namespace zomi::test {
namespace {

using namespace testing;

TEST(Painting, ListsArePaintedInOrderAndActiveElementsRunTheirCommands) {
    Rig rig;
    writeApplication(rig.folder, "SCRATCH",
                     element("TOP", "STATE='active'", {5, 5, 10, 10}, command("close")) +
                         element("GROUND", "ORDER='first'", {0, 0, 300, 50}));
    rig.start();
    // TOP begins at (5, 5), so screen pixel (6, 7) is pixel (1, 2) of its own image, drawn over
    // GROUND.
    EXPECT_EQ(rig.shownAt({6, 7}), (Origin{'a', 1, 2}));
    EXPECT_EQ(rig.shownAt({255, 7}), (Origin{'p', 255, 7}));
    EXPECT_EQ(rig.shownAt({256, 7}), Origin{}) << "beyond the edge of the image";
    EXPECT_THAT(rig.events(), ElementsAre(sent("close")));
    EXPECT_TRUE(rig.tick());
    EXPECT_FALSE(rig.tick());
}

TEST(Painting, TheScreenOnlyPathLeavesThePersistentImageAlone) {
    Rig rig;
    rig.open("SCRATCH");
    const PixelBuffer before = rig.frame().persistent;
    rig.zomi->ModulBefehl("setturntable_r", "40");
    EXPECT_EQ(rig.shownAt({20, 110}), (Origin{'p', 0, 20}));
    EXPECT_EQ(rig.frame().persistent, before);
}

TEST(Painting, CaptionsAreLookedUpEscapedAndShortened) {
    // Seven characters fit and eight do not: the text is then cut to its first four and three
    // dots, even where it already ends in dots.
    const std::pair<const char*, const char*> cases[] = {
        {"T_TIP", "A tip"},      {"R&B", "R&&B"},         {"äöüäöüä", "äöüäöüä"},
        {"äöüäöüäö", "äöüä..."}, {"abcde...", "abcd..."},
    };
    Rig rig;
    rig.open("KESTAL", captioned("SCRATCH_SAMPLENAME", {0, 0, 70, 20}, "scratch_name_p"));
    BitmapInfo& bitmap = *rig.library->tables.Bitmaps.find("scratch_name_p");
    // The digits run blue, green, red, so this is pure red.
    bitmap.Color = "&H0000FF";
    bitmap.FontSize = 10;
    bitmap.Style = "italic BOLD";
    rig.desktop.dpi = 120;
    for (const auto& [text, drawn] : cases) {
        rig.zomi->SetSample(text);
        EXPECT_EQ(rig.text.lastText, drawn);
    }
    EXPECT_EQ(rig.text.lastColor, (Color{255, 0, 0}));
    EXPECT_EQ(std::tie(rig.text.lastFont.size, rig.text.lastFont.bold), std::tuple(8, true));
}

TEST(Painting, ACaptionIsSizedByTheWholePixelsItsFontGets) {
    struct Case {
        Long points;
        Long dpi;
        Long drawn;
    };
    Rig rig;
    rig.open("SCRATCH", captioned("SCRATCH_SAMPLENAME", {0, 0, 70, 20}, "scratch_name_p"));
    BitmapInfo& bitmap = *rig.library->tables.Bitmaps.find("scratch_name_p");
    for (const Case& c : {
             Case{10, 96, 9},
             Case{12, 96, 12},
             Case{7, 96, 6},
             Case{0, 96, 6},
             Case{10, 120, 8},
             Case{13, 120, 10},
         }) {
        bitmap.FontSize = c.points;
        rig.desktop.dpi = c.dpi;
        rig.zomi->SetSample("name");
        EXPECT_EQ(rig.text.lastFont.size, c.drawn) << c.points << " points at " << c.dpi;
    }
}

} // namespace
} // namespace zomi::test
