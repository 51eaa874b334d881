/*
 * Checks the text format of the stores, then follows persistent values from the scene through the
 * host's events into scene.ini and back. An entry is a name, the mark #°_#, the value and the mark
 * %°_%.
 */
#include "harness/rig.h"

#include <gmock/gmock.h>

namespace zomi::test {
namespace {

using namespace testing;

TEST(Stores, ARewrittenEntryMovesToTheEndAndLeavesTheOthersAlone) {
    Store store;
    store.assign("VOL#°_#1%°_%MASTERVOL#°_#2%°_%");
    // The name matches without regard to case; the entry moves to the end and takes the new
    // spelling.
    store.put("vol", "3");
    EXPECT_EQ(store.text(), "MASTERVOL#°_#2%°_%vol#°_#3%°_%");
    EXPECT_EQ(store.GetStoreValue("VOL"), "3");

    // This entry lacks its end mark, so it reads as empty, and it must not swallow the entry added
    // after it.
    store.assign("A#°_#cut off");
    EXPECT_EQ(store.GetStoreValue("A"), "");
    store.put("B", "1");
    store.assign(store.text());
    EXPECT_EQ(store.GetStoreValue("B"), "1");
}

TEST(Stores, TheHostHearsOfEveryReadAndMayAnswerIt) {
    Rig rig;
    writeApplication(rig.folder, "SCRATCH",
                     element("B", "SUBTYP='onoff' PERSISTENT='PRESET'", {0, 0, 10, 10}) +
                         element("S", "SUBTYP='slider' PERSISTENT='global'", {},
                                 "<VALUES MAX='100' STARTWERT='40'/>"));
    rig.start();
    EXPECT_THAT(rig.events(), ElementsAre(Triple{"get", "B", ""}, Triple{"B", "passive", ""},
                                          Triple{"get", "B", ""}, Triple{"get", "S", ""},
                                          Triple{"get", "S", ""}));
    rig.click("B");
    rig.zomi->ZomiEnd();
    // The file is ANSI, where the degree sign is the single byte B0.
    EXPECT_EQ(rig.folder.read("scene.ini"), "S#\xB0_#40%\xB0_%\r\n\r\nB#\xB0_#active%\xB0_%\r\n"
                                            "\r\n\r\n\r\n\r\n\r\n\r\n\r\n");

    rig.restart();
    rig.events();
    // The event's values are passed by reference, which lets the host replace what was stored.
    rig.onEvent = [](Triple& triple) {
        triple.value2 = triple.value1 == "S" ? "150" : triple.value2;
    };
    rig.start();
    EXPECT_THAT(rig.events(),
                ElementsAre(Triple{"get", "B", "active"}, Triple{"get", "B", "active"},
                            Triple{"get", "S", "40"}, Triple{"get", "S", "40"}));
    EXPECT_EQ(rig.shownAt({5, 5}).image, 'a');
    // The host's 150 is limited to the element's MAX of 100.
    EXPECT_EQ(rig["S"].StartWert, 100);
}

} // namespace
} // namespace zomi::test
