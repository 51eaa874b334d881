/*
 * Plays scenes into a null sink and judges the recording, along with the wave files that the
 * library renders. The helpers tick the scene while they wait for enough sound, for silence or for
 * the path of a finished file. The sink belongs to the fixture, so it is there before a test opens
 * its scene and outlives it.
 */
#include "e2e/embedding.h"
#include "e2e/listening.h"
#include "support/linux/null_sink.h"

#include <gtest/gtest.h>

namespace zomi::test {
namespace {

class Sound : public testing::Test {
protected:
    // Runs meanwhile before every check, which lets a test keep the pointer moving while it
    // listens.
    bool hears(
        Embedding& scene, double seconds, const std::function<void()>& meanwhile = [] {}) {
        return scene.until([&] {
            meanwhile();
            return audibleSeconds(sink_.recorded()) > seconds;
        });
    }

    bool fallsSilent(Embedding& scene) {
        return scene.until([&] { return endsSilent(sink_.recorded()); });
    }

    /// The path that comes with the word once the file is complete.
    static std::string reported(Embedding& scene, const std::string& word) {
        const std::string start = "ZomiBefehl|" + word + "|";
        // The slash asks for an absolute path, so an event with the same word but no path is
        // passed over. It is not part of start and stays in the result:
        // "ZomiBefehl|fxsave|/a/b.wav" gives "/a/b.wav".
        return scene.receives(start + "/") ? scene.received.substr(start.size()) : "";
    }

    NullSink sink_;
};

TEST_F(Sound, MovingThePointerScratchesAndTheTakeCanBePlayed) {
    Embedding scene("scratch");
    const Application& folder = scene.application;
    writeTone(folder / "tone.wav", 440, 2);
    scene.zomi.InitScratch(folder / "tone.wav", folder / "scratch.flo", folder / "take.flo", 0,
                           1000);
    const PixelBuffer disc = scene.pictureOf("TURNTABLECENTER_R");

    scene.click("scratch_rec");
    ASSERT_TRUE(scene.receives("ZomiBefehl|recscratch|"));
    // endsSilent needs a quarter of a second of sound, so this also proves that the sink is
    // recording before the next line expects nothing audible.
    ASSERT_TRUE(fallsSilent(scene));
    EXPECT_EQ(audibleSeconds(sink_.recorded()), 0) << "a record that stands is silent";

    ASSERT_TRUE(hears(scene, 0.5, [&] { scene.user.movePointerBy({7, 7}); }));
    // The disc may happen to look as it did at first, so it is moved on until its picture differs.
    EXPECT_TRUE(scene.until([&] {
        scene.user.movePointerBy({7, 7});
        return scene.pictureOf("TURNTABLECENTER_R") != disc;
    }));
    EXPECT_TRUE(fallsSilent(scene)) << "and so is one that is held still";

    scene.user.tap("Escape");
    ASSERT_TRUE(scene.receives("ZomiBefehl|recscratchkey|"));
    EXPECT_NE(folder.read("take.flo"), folder.read("scratch.flo"));

    // The key lies outside the area that held the pointer.
    scene.click("scratch_play");
    EXPECT_GT(audibleSeconds(samplesOf(reported(scene, "PlayWave"))), 0.25);
}

TEST_F(Sound, TheVocoderSpeaksWithTheCarriersPitchAndRendersTheSame) {
    Embedding scene("vocoder");
    const Application& folder = scene.application;
    writeTone(folder / "tone.wav", 700, 1);
    const PixelBuffer empty = scene.pictureOf("ZM_WAVESHOW1");
    // The tone is the carrier and the speech the modulator, so the result should have the tone's
    // 700 Hz but the speech's length.
    scene.zomi.LoadShowWave("ZM_WAVESHOW1", folder / "tone.wav");
    scene.zomi.LoadShowWave("ZM_WAVESHOW2", folder / "modulator.wav");
    EXPECT_TRUE(scene.changes("ZM_WAVESHOW1", empty));

    scene.click("VOCODER_LOOP");
    ASSERT_TRUE(hears(scene, 0.3));
    scene.click("VOCODER_SAVE");
    const std::string rendered = reported(scene, "savevocoder");
    // The loop was still playing when the save was clicked, and it has to stop for it.
    EXPECT_TRUE(fallsSilent(scene));

    EXPECT_NEAR(secondsOf(rendered), secondsOf(folder / "modulator.wav"), 0.01);
    // The same measure holds for what was heard and for what was written to the file.
    for (const std::vector<float>& sound : {sink_.recorded(), samplesOf(rendered)})
        EXPECT_GT(strengthAt(sound, 700), 5 * strengthAt(sound, 200));
}

TEST_F(Sound, TheRobotSpeaksAndRendersWhatIsTyped) {
    Embedding scene("robotvoice");
    scene.zomi.InitRobotVoice();
    scene.click("ROBOT_WAVE");
    // The length of the text that the scene starts with, kept as a yardstick for the typed one.
    const double greeting = secondsOf(reported(scene, "savespeak"));
    EXPECT_EQ(audibleSeconds(sink_.recorded()), 0) << "rendering is not heard";

    scene.click("ROBOT_TEXTFELD");
    // Selects the whole text, so that typing replaces it.
    scene.user.tap("Control_L+a");
    scene.user.type("Good morning");
    const PixelBuffer dark = scene.pictureOf("ROBOT_PLAY");
    scene.click("ROBOT_PLAY");
    scene.user.movePointer(scene.application.placeIn("faceplate", {50, 3}));
    ASSERT_TRUE(hears(scene, 0.1));
    EXPECT_TRUE(scene.shows("ROBOT_PLAY", dark)) << "the key comes back at the end";

    scene.click("ROBOT_FX");
    const std::string rendered = reported(scene, "fxsave");
    EXPECT_GT(secondsOf(rendered), 0.4);
    // Had the typed words been added to the old text, the file would be longer than the greeting.
    EXPECT_LT(secondsOf(rendered), greeting / 2);
}

} // namespace
} // namespace zomi::test
