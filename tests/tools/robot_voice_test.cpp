#include "harness/rig.h"

#include <gmock/gmock.h>

namespace zomi::test {
namespace {

using namespace testing;

using platform::PointerShape;
using platform::SpeechEnding;

struct RobotVoiceScene : Test, Rig {
    void begin() {
        open("ROBOTVOICE");
        zomi->InitRobotVoice();
        events();
    }

    FakeTextBox& box() { return *desktop.windows.first<FakeTextBox>(); }

    std::vector<Triple> eventsAfterTheEnd(SpeechEnding how = SpeechEnding::Completed) {
        events();
        speech.end(how);
        tick();
        tick();
        return events();
    }

    void expectRest() {
        EXPECT_EQ(desktop.shape, PointerShape::Default);
        for (const auto* name : {"ROBOT_PLAY", "ROBOT_WAVE", "ROBOT_FX"})
            EXPECT_EQ((*this)[name].State, "passive") << name;
    }
};

TEST_F(RobotVoiceScene, SpeaksTheSelectionWithWhatTheSettingsFileGave) {
    begin();
    EXPECT_EQ(box().content, "Grüß Gott\r\nzwei");
    EXPECT_EQ(std::pair(captionOf("ROBOT_VOICENAME"), captionOf("ROBOT_SAMPLENAME")),
              std::pair(std::string("Two"), std::string("start")));
    EXPECT_EQ((*this)["ROBOT_VOICE_SCROLLER"].StartWert, 10) << "three voices in four rows";
    EXPECT_EQ(desktop.windows.focused, &box());

    box().selected = "Gott";
    click("ROBOT_PLAY");
    EXPECT_EQ(events().back(), sent("robotplay"));
    const platform::Utterance& said = speech.spoken.at(0);
    EXPECT_EQ(std::tie(said.text, said.file, said.voice, said.speed, said.pitch, said.volume),
              std::tuple("Gott", "", 1, 200, 0, 10));
    EXPECT_THAT(eventsAfterTheEnd(), IsEmpty());
    expectRest();
    EXPECT_EQ(folder.read("temp.zmv"), folder.read("start.zmv"));
}

TEST_F(RobotVoiceScene, EachCompletedRenderingIsReportedOnceEvenBeforeAnyTick) {
    begin();
    box().selected = "Gott";
    for (const auto& [button, word] :
         {std::pair{"ROBOT_WAVE", "savespeak"}, {"ROBOT_FX", "fxsave"}}) {
        click(button);
        EXPECT_EQ(std::tie(speech.spoken.back().text, speech.spoken.back().voice),
                  std::tuple(box().content, 1));
        EXPECT_THAT(eventsAfterTheEnd(), ElementsAre(sent(word, folder / "voice.wav")));
        expectRest();
    }
    EXPECT_THAT(clock.pauses, ElementsAre(500, 500));
}

TEST_F(RobotVoiceScene, NothingElseIsReportedAsARendering) {
    begin();
    click("ROBOT_WAVE");
    EXPECT_THAT(eventsAfterTheEnd(SpeechEnding::Failed), IsEmpty());

    click("ROBOT_FX");
    click("ROBOT_PLAY");
    tick();
    EXPECT_EQ((*this)["ROBOT_PLAY"].State, "active");
    EXPECT_THAT(eventsAfterTheEnd(), IsEmpty());

    box().content.clear();
    click("ROBOT_WAVE");
    expectRest();
    box().content = "again";
    click("ROBOT_PLAY");
    EXPECT_THAT(eventsAfterTheEnd(), IsEmpty());

    click("ROBOT_WAVE");
    zomi->ZomiEnd();
    EXPECT_EQ(speech.synthesizers, 0);
    EXPECT_EQ(desktop.shape, PointerShape::Default);
}

TEST_F(RobotVoiceScene, NoSynthesizerStartsOnceTheHostHasEndedTheSceneFromItsCommand) {
    begin();
    onEvent = [this](Triple& triple) {
        if (equalsNoCase(triple.value1, "savespeak"))
            zomi->ZomiEnd();
    };
    click("ROBOT_WAVE");
    EXPECT_EQ(speech.synthesizers, 0);
    expectRest();
}

TEST_F(RobotVoiceScene, WithNoVoiceItStaysAtRest) {
    speech.voices.clear();
    begin();
    box().content = "anybody";
    click("ROBOT_PLAY");
    expectRest();
}

TEST_F(RobotVoiceScene, DialogsSaveAndLoadAndAShortFileStopsWhereItEnds) {
    begin();
    dialogs.choice = folder / "mine.zmv";
    click("ROBOT_SAVE");
    EXPECT_EQ(dialogs.lastRequest.title, "Save");
    EXPECT_EQ(dialogs.lastRequest.location,
              std::string(withoutLast(folder.path(), 10)) + "\\VOICESAV\\start");
    EXPECT_EQ(captionOf("ROBOT_SAMPLENAME"), "mine");

    box().content = "changed";
    zomi->LoadSpeachFile(folder.write("short.zmv", "9999\r\n-4\r\n50\r\n2\r\n"));
    EXPECT_EQ(std::tie((*this)["ROBOT_SPEED_SCROLLER"].StartWert,
                       (*this)["ROBOT_TUNE_SCROLLER"].StartWert, box().content),
              std::tuple(210, 10, "changed"));
    click("ROBOT_LOAD");
    EXPECT_EQ(box().content, "Grüß Gott\r\nzwei");
}

} // namespace
} // namespace zomi::test
