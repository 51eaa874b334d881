/*
 * Checks how command words reach their target: split from lists, run on elements, passed to the
 * host or the form, or made from key codes. Most tests open a scene on a Rig, send words or keys
 * and compare the events that the host received. Reading those events also empties them, so each
 * comparison covers only what came since the last one.
 */
#include "harness/rig.h"

#include <gmock/gmock.h>

namespace zomi::test {
namespace {

using namespace testing;

// Items are separated by %&%. Without values each word runs once; otherwise the values set the
// count, so one value for two words runs only A, while a trailing separator adds an empty value
// and lets B run. Values beyond the words go out with an empty word. ActivateButton is carried out
// by the library and not sent on.
TEST(Commands, TheValuesOfAListDecideHowManyCommandsRun) {
    struct Case {
        const char* words;
        const char* values;
        std::vector<Triple> expected;
    };
    Rig rig;
    rig.zomi->sendEvents = true;
    for (const Case& c : {
             Case{"A%&%B", "", {sent("A"), sent("B")}},
             Case{"A%&%B", "P", {sent("A", "P")}},
             Case{"A%&%B", "P%&%", {sent("A", "P"), sent("B")}},
             Case{"A", "P%&%Q%&%R", {sent("A", "P"), sent(""), sent("", "R")}},
             Case{"", "", {}},
             Case{"ActivateButton%&%B", "", {sent("B")}},
         }) {
        rig.library->interpreter.ExecuteBefehle(c.words, c.values, {});
        EXPECT_EQ(rig.events(), c.expected) << c.words << " / " << c.values;
    }
}

// Names are separated by $%$ and found in either case; unknown and empty ones are passed over.
// pushbutton flips a state, whereas pushactivebutton flips only what is active: in the last call B
// is passive and stays so, while A goes passive.
TEST(Commands, ElementWordsSwitchEachNameOfTheirList) {
    Rig rig;
    rig.open("SCRATCH",
             element("A", "PERSISTENT='Mix'", {}, command("ran")) + element("B", "", {}));
    const auto after = [&](const char* word, const char* names) {
        rig.zomi->ModulBefehl(word, names);
        return rig["A"].State + " " + rig["B"].State;
    };
    EXPECT_EQ(after("activatebutton", "A$%$nobody$%$"), "active passive");
    EXPECT_EQ(rig.library->stores.PersistMix.GetStoreValue("A"), "active");
    EXPECT_EQ(after("pushbutton", "a$%$b"), "passive active");
    EXPECT_EQ(after("pushbutton", "a"), "active active");
    EXPECT_EQ(after("resetbutton", "B"), "active passive");
    EXPECT_EQ(after("pushactivebutton", "B$%$A"), "passive passive");
    EXPECT_EQ(rig.events().back(), sent("ran"));
}

TEST(Commands, TheHostHearsInvisibleButNotTheVisibleThatEndsIt) {
    Rig rig;
    rig.open("SCRATCH");
    for (const auto* word : {"invisible", "unheard", "visible", "heard"})
        rig.zomi->ModulBefehl(word, "");
    rig.zomi->ZomiEnd();
    EXPECT_THAT(rig.events(), ElementsAre(sent("invisible"), sent("heard")));
}

// Each push of X runs its list again, which pushes X again. The test asks for an end to that, and
// for an interpreter that still takes the next command.
TEST(Commands, AListThatRunsItselfComesToAnEnd) {
    Rig rig;
    rig.open(
        "SCRATCH",
        element("X", "SUBTYP='onoff'", {0, 0, 10, 10},
                command("activatebutton%&%pushactivebutton%&%activatebutton%&%pushactivebutton",
                        "X%&%X%&%X%&%X")));
    rig.click("X");
    EXPECT_LT(rig.events().size(), 100U);
    rig.zomi->ModulBefehl("next", "");
    EXPECT_THAT(rig.events(), ElementsAre(sent("next")));
}

struct NotingForm final : HostForm {
    std::vector<Triple> calls;
    // Keeps a copy, since the reference is to a triple that its owner may change after the call.
    void eventfunction(Triple& triple) override { calls.push_back(triple); }
};

TEST(Keys, MoveTheFaderAndTellTheFormOfIt) {
    Rig rig;
    rig.open("KESTAL");
    const auto form = std::make_shared<NotingForm>();
    rig.zomi->SetComForm(form);
    // The steps build on one another: 65 takes one off the 100 that 99 has set, 66 adds one to the
    // 50 from 98, and 52 leaves the 51 alone.
    for (const auto& [code, share] :
         {std::pair{49, 0}, {99, 100}, {65, 99}, {98, 50}, {66, 51}, {52, 51}}) {
        rig.key(code);
        EXPECT_EQ(rig.zomi->GetFaderValueL(), share) << code;
    }
    EXPECT_EQ(form->calls[2], (Triple{"Zomibefehl", "scrollerchanged", "FADER_SCROLLER"}));

    // The host gets the element's number as it was sent, but the form gets the name that belongs
    // to it.
    const std::string index =
        std::to_string(rig.library->tables.Buttons.numberOf("FADER_SCROLLER"));
    rig.zomi->ModulBefehl("ScrollerChanged", index);
    EXPECT_EQ(rig.events().back(), sent("ScrollerChanged", index));
    EXPECT_EQ(form->calls.back(), sent("ScrollerChanged", "FADER_SCROLLER"));

    // With sendEvents off a key sent as an event no longer moves the fader, while a direct
    // KeyEvent still does.
    rig.zomi->sendEvents = false;
    rig.key(49);
    EXPECT_EQ(rig.zomi->GetFaderValueL(), 51);
    rig.zomi->KeyEvent(49);
    EXPECT_EQ(rig.zomi->GetFaderValueR(), 100);

    rig.key(115, 5);
    EXPECT_FALSE(rig.tick());
    rig.key(115, 4);
    EXPECT_TRUE(rig.tick());
}

TEST(Keys, OnlyAPlainDecimalCodeIsAKey) {
    Rig rig;
    rig.open("SCRATCH");
    rig.zomi->sendEvents = true;
    // Moves the fader away from 0 first, or a text wrongly read as 49 would leave no trace. The
    // valid code comes last because it does move the fader.
    rig.key(51);
    for (const auto& [code, share] : {std::pair{"&H31", 100},
                                      {"49.4", 100},
                                      {" 49", 100},
                                      {"49 ", 100},
                                      {"+49", 100},
                                      {"", 100},
                                      {"49", 0}}) {
        std::string befehl = "ZomiKeyCode", value1 = code, value2 = "0";
        rig.zomi->EventAuslösen(befehl, value1, value2);
        EXPECT_EQ(rig.zomi->GetFaderValueL(), share) << '"' << code << '"';
    }
}

} // namespace
} // namespace zomi::test
