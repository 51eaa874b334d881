/*
 * Tests the elements that have a window of their own, such as the list, the equalizer and the text
 * field, on a fake desktop. A test sends window events straight to a fake and then looks at its
 * state, at the reported events and at the stored values. events() hands over what has gathered
 * and starts afresh, so a bare call clears it. ZomiEnd, restart and start together act as a second
 * run, which must find what the first one stored.
 */
#include "harness/rig.h"

#include <gmock/gmock.h>

namespace zomi::test {
namespace {

using namespace testing;

using platform::PointerEvent;
using platform::WindowEvents;

struct ElementWindows : Test, Rig {
    FakeListBox& list() { return *desktop.windows.first<FakeListBox>(); }

    void pick(Long index) {
        // Set before the events go out, because the handlers look up the new index in the list.
        list().selected = index;
        list().send(&WindowEvents::selectionChanged);
        list().send(&WindowEvents::pressed, PointerEvent{});
    }
};

TEST_F(ElementWindows, APickIsShownReportedAndRememberedForItsCategory) {
    open("PLIXA");
    pick(10);
    EXPECT_THAT(events(),
                ElementsAre(sent("Listclick", "Mellow 10"), sent("SetzeName", "Mellow 10"),
                            Triple{"ZM_SAMPLELIST", "10", ""},
                            Triple{"get", "ZM_SAMPLELIST", "0"}));
    click("BASS");
    EXPECT_THAT(list().entries, ElementsAre("Bass 0", "Bass, slow"));
    // Back in the first category, the name picked there returns, although another list was shown
    // in between.
    click("MELLOW");
    EXPECT_EQ(captionOf("SAMPLENAME"), "Mellow 10");
    EXPECT_EQ((*this)["SCROLLER1"].StartWert, 160);

    zomi->ZomiEnd();
    restart();
    start();
    EXPECT_EQ(list().selected, 10);

    click("ACID");
    EXPECT_THAT(list().entries, IsEmpty());
    events();
    // A double click is reported even on an empty list, but without an entry's name.
    list().send(&WindowEvents::doubleClicked);
    EXPECT_THAT(events(), ElementsAre(sent("ListDblclick"), sent("deactivatebutton", "PLAY$%$REC"),
                                      sent("Stoptaktleiste")));
}

TEST_F(ElementWindows, AStoredPickFindsItsCategoryWhenTheListIsDescribedFirst) {
    // The list comes before the keys that fill it, so its stored pick is read before its category
    // is known.
    std::string elements =
        element("ZM_SAMPLELIST", "SUBTYP='Zm_Samplelist' PERSISTENT='Preset'", {220, 0, 150, 200});
    // Ends in an open STATE= so that each key can add its own value.
    const std::string category = "SUBTYP='onoff' PERSISTENT='Preset' RADIOGROUP='sound' STATE=";
    elements +=
        element("MELLOW", category + "'active'", {0, 0, 9, 9}, command("FillList", "mellow"));
    elements += element("BASS", category + "'passive'", {10, 0, 9, 9}, command("FillList", "bass"));
    open("PLIXA", elements);
    click("BASS");
    pick(1);

    zomi->ZomiEnd();
    restart();
    start();
    // The second run begins with BASS and its pick, although the description marks MELLOW as
    // active.
    EXPECT_EQ(list().selected, 1);
    click("MELLOW");
    // Nothing was picked in MELLOW, so the first entry is selected and not the index from BASS.
    EXPECT_EQ(list().selected, 0);
}

TEST_F(ElementWindows, TheScrollerReachesBothEndsOfTheList) {
    open("PLIXA");
    press({384, 10});
    // One press holds through all three moves: down, on to the end of the list, and back up to its
    // start.
    for (const auto& [y, top] : {std::pair{100, 6}, {195, 11}, {2, 0}}) {
        moveTo({384, y});
        tick();
        EXPECT_EQ(list().top, top) << y;
    }
}

TEST_F(ElementWindows, MovingABandStoresRemembersAndReportsTheState) {
    open("PLIXA");
    click("EQ4");
    events();
    FakeCanvas& equalizer = *desktop.windows.first<FakeCanvas>();
    const PixelBuffer flat = equalizer.screen;
    equalizer.send(&WindowEvents::focused);
    equalizer.send(&WindowEvents::pressed, PointerEvent{{12, 45}, true});
    // The pointer goes far below the equalizer, and the first band stops at its lowest value.
    equalizer.send(&WindowEvents::moved, PointerEvent{{12, 500}, true});

    // Each band takes three digits, so only the first three of the flat state turn into "000".
    const std::string state = "000" + std::string(Zm_EQ::kFlatState.substr(3));
    const auto seen = events();
    // Guards the index below. Only the last two events matter, since the press may have reported a
    // state of its own.
    ASSERT_GE(seen.size(), 2U);
    EXPECT_EQ(seen[seen.size() - 2], sent("eqSliderChange", state));
    EXPECT_EQ(seen.back(), (Triple{"ZM_EQUILIZER", state, ""}));
    EXPECT_EQ(library->stores.EqPreset1.text(), state);
    EXPECT_EQ((*this)["Equalizer"].State, "active");
    EXPECT_NE(equalizer.screen, flat);

    zomi->ModulBefehl("SetEQPreset", "1$%$2$%$ZM_EQUILIZER");
    zomi->ZomiEnd();
    restart();
    start();
    EXPECT_EQ(library->values.GetWert("ZM_EQUILIZER", "value0"), "0");
}

TEST_F(ElementWindows, ATextFieldIsStyledPlacedAndKeepsItsKeys) {
    desktop.screen = {640, 480};
    open("ROBOTVOICE", element("T", "SUBTYP='Zm_TextFeld'", {200, 100, 80, 40},
                               "<SPECIAL backcolor='0000FF' forecolor='nonsense'/>"));
    FakeTextBox& box = *desktop.windows.first<FakeTextBox>();
    // This screen halves the scene: 200, 100, 80, 40 becomes 100, 50, 40, 20.
    EXPECT_EQ(box.bounds, (Rect{100, 50, 40, 20}));
    // The last pair of digits in "0000FF" lands in the colour's first field, and a text that is no
    // colour leaves the default.
    EXPECT_EQ(std::tie(box.style.font.size, box.style.background, box.style.text),
              std::tuple(7, Color{255, 0, 0}, Color{}));

    box.send(&WindowEvents::moved, PointerEvent{{10, 20}});
    box.send(&WindowEvents::keyDown, platform::KeyStroke{115, 4});
    const UserInput& input = library->input;
    // The position inside the box is added to the box's own corner: 100 + 10 = 110 and 50 + 20 =
    // 70.
    EXPECT_EQ(std::tie(input.PointerX, input.PointerY, input.HoveredElement),
              std::tuple(110, 70, 1));
    // The key stroke stays with the field: the scene neither closes nor reports it.
    EXPECT_FALSE(tick());
    EXPECT_THAT(events(), IsEmpty());
}

} // namespace
} // namespace zomi::test
