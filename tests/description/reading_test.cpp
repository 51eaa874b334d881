/*
 * Writes small descriptions, starts them in a rig and checks the records that reading leaves in
 * the tables. The cases cover defaults, scaling, templates, grouped texts and input far beyond
 * reason. Bad values are expected to fall back quietly and not to stop the start.
 */
#include "harness/rig.h"

#include <gmock/gmock.h>

namespace zomi::test {
namespace {

using namespace testing;

TEST(Reading, ElementsGetDefaultsAndScaledLengths) {
    Rig rig;
    // On this screen lengths are halved and a fraction is dropped: 101 becomes 50 and 25 becomes
    // 12.
    rig.desktop.screen = {640, 480};
    rig.open("PLIXA", element("Größe", "QUICKTIPWAIT='abc'", {-10, 101, 3, 25},
                              "<values MAX='1000' STARTWERT='500' POINTERMAX='100' MIN='x'/>"
                              "<SPECIAL state='mine' b=''/>") +
                          "<default/><!-- note -->" + element("GRÖßE", "ORDER='none'", {}));
    // Names that differ only in case both get a record, and a search by name finds the first. The
    // default element and the note get none.
    ASSERT_EQ(rig.library->tables.Buttons.count(), 2);
    const ButtonInfo& first = rig["größe"];
    EXPECT_EQ(first.rect(), (Rect{-4, 50, 1, 12}));
    // Max and StartWert are values and stay unscaled, while PointerMax is a length. The unreadable
    // MIN and QUICKTIPWAIT become 0.
    EXPECT_EQ(std::tie(first.Max, first.StartWert, first.PointerMax, first.Min, first.QuickTipWait),
              std::tuple(1000, 500, 50, 0, 0));
    EXPECT_EQ(std::tie(first.State, first.Order), std::tuple("passive", "last"));
    // A missing wait gets the default of 600, unlike the unreadable one above.
    EXPECT_EQ(rig.library->tables.Buttons.find(2)->QuickTipWait, 600);
    // ORDER='none' keeps the second element out of this list.
    EXPECT_THAT(rig.library->tables.Szenen.find(1)->LastElements.joined, ElementsAre("Größe"));

    NamedValues& values = rig.library->values;
    values.SetWert("Größe", "STATE", "other");
    values.SetWert("Größe", "max", "1");
    values.SetWert("Größe", "startwert", "2.5");
    values.SetWert("Größe", "colour", "red");
    EXPECT_EQ(values.GetWert("Größe", "state"), "other");
    // Only the start value reaches the record, where 2.5 rounds to the even 2; state and max leave
    // its fields alone.
    EXPECT_EQ(std::tie(first.State, first.Max, first.StartWert), std::tuple("passive", 1000, 2));
    // Setting a name the element never had adds nothing.
    EXPECT_EQ(values.GetWert("Größe", "colour"), std::nullopt);
}

TEST(Reading, BitmapsStartFromTheTemplateOfTheirGroupAndShareImages) {
    Rig rig;
    writeApplication(rig.folder, "PLIXA", "");
    rig.folder.write("xml/scene.xml", R"(<S>
        <DEFAULT><BITMAP><DEFAULT><TEXT FONT="Serif" SIZE="10"/></DEFAULT></BITMAP></DEFAULT>
        <BITMAP> text <ONE><SOURCEPOSITION PATH="keys\k.bmp" WIDTH="50"/></ONE>
                 <TWO><SOURCEPOSITION PATH="KEYS\K.BMP"/><TEXT SIZE="12"/></TWO></BITMAP>
        <CURSOR><THREE><SOURCEPOSITION PATH="other.jpeg"/></THREE></CURSOR></S>)");
    rig.start();

    auto& bitmaps = rig.library->tables.Bitmaps;
    ASSERT_EQ(bitmaps.count(), 3);
    const BitmapInfo& two = *bitmaps.find("two");
    // The font comes from the group's template, the size of 12 from the bitmap's own entry.
    EXPECT_EQ(std::tie(two.Font, two.FontSize, two.Width, two.Height),
              std::tuple("Serif", 12, 50, 256));
    // A template does not reach beyond its group, so the cursor has no font.
    EXPECT_EQ(bitmaps.find("three")->Font, "");
    // Both spellings of the path lead to one loaded image.
    EXPECT_THAT(rig.images.loaded, ElementsAre(EndsWith("\\skins\\keys\\grafiki\\k.bmp")));

    // A weak pointer shows whether the last owner has let go without being an owner itself.
    const std::weak_ptr<PixelBuffer> image = two.SourceDC;
    rig.zomi->ZomiEnd();
    EXPECT_TRUE(image.expired());
}

TEST(Reading, TheTextFileGroupsItemsUnderTheirKeys) {
    Rig rig;
    writeApplication(rig.folder, "PLIXA", "");
    rig.folder.write("texts.txt",
                     "early\r\nT_A\r\nHello, world\r\nT_EMPTY\r\nT_B\r\n\r\n\"a, b\"\r\n"
                     "t_a\r\nsecond\r\n\xC4_X\r\n\x80");
    rig.start();
    const Tables& tables = rig.library->tables;
    // The line before the first key joins that key's items, the comma splits "Hello, world" in
    // two, and the repeated key at the end adds nothing.
    EXPECT_EQ(tables.textFor("t_A"), "early\r\nHello\r\nworld");
    // A key without items answers with its own name.
    EXPECT_EQ(tables.textFor("T_EMPTY"), "T_EMPTY");
    EXPECT_EQ(tables.textFor("T_B"), "a, b");
    EXPECT_EQ(tables.textFor("ä_x"), "€");
}

TEST(Reading, AbsurdDescriptionsAreSurvived) {
    constexpr Long kHuge = 50'000'000;
    std::string nested;
    // Reading that called itself once per level could run out of stack at this depth.
    for (int i = 0; i < 50'000; ++i)
        nested += "<BUTTON>";
    for (int i = 0; i < 50'000; ++i)
        nested += "</BUTTON>";

    for (const std::string& elements :
         {nested, std::string("<unclosed>"),
          scroller("S", {-kHuge, -kHuge, 2 * kHuge, kHuge}, kHuge),
          element("W", "SUBTYP='Zm_Scratch'", {0, 0, kHuge, -5}),
          element("E", "SUBTYP='Zm_Equilizer'", {kHuge, 0, -1, kHuge})}) {
        // A new rig for each description, so that none builds on what the one before left.
        Rig rig;
        rig.open("SCRATCH", elements);
        EXPECT_TRUE(rig.library->hasOpenScene());
    }
}

} // namespace
} // namespace zomi::test
