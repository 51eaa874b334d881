/*
 * Works four example scenes in a real window with pointer and keys, and waits after the steps for
 * the events that a host would hear. A successful hears() drops the events up to its match, so the
 * checks have to follow the order in which the events come. Each scene leaves a screenshot and
 * some leave further files, in a folder that is copied afresh when the test starts. The folder is
 * kept afterwards.
 */
#include "windows/visit.h"

#include <fstream>

// A user works each example scene. What comes of it stays in build/visits, for the Exchange tests
// and for a look.

namespace zomi::test {
namespace {

fs::path example(std::string_view name) {
    return copyOfExample(name, fs::path(ZOMI_OUR_VISITS) / name);
}

void saveScreenshot(Visit& visit) {
    const PixelBuffer image = visit.picture();
    const Long bytes = image.width() * image.height() * Long{sizeof(Pixel)};
    // Thirteen values of four bytes after the two letters make the 54 bytes at which the pixels
    // start. The negative height says that the top row comes first, as in the buffer. The value 32
    // << 16 | 1 packs two 16-bit fields, one plane and 32 bits per pixel, in little-endian order.
    const Long header[] = {
        54 + bytes, 0, 54, 40, image.width(), -image.height(), 32 << 16 | 1, 0, 0, 0, 0, 0, 0};
    std::ofstream file(visit.file("screenshot.bmp"), std::ios::binary);
    file << "BM";
    file.write(reinterpret_cast<const char*>(header), sizeof header);
    // Writes all rows in one go, which needs them to lie in memory without gaps.
    file.write(reinterpret_cast<const char*>(image.row(0)), bytes);
}

TEST(Scenes, PatternEditor) {
    Visit visit(example("plixa"));
    visit.click("Plixafeld", {28, 30});
    EXPECT_TRUE(visit.hears("|Matrixänderung|"));
    visit.click("ACID");
    EXPECT_TRUE(visit.hears("|FillList|acid|"));
    visit.click("ZM_SAMPLELIST", {50, 25});
    EXPECT_TRUE(visit.hears("|SetzeName|"));
    visit.click("EQ2");
    EXPECT_TRUE(visit.hears("|eqsliderchange|"));

    const Long volume = visit.zomi.GetSliderValue("VOLUME");
    visit.drag("VOLUME", {78, 50}, {30, 50});
    EXPECT_NE(visit.zomi.GetSliderValue("VOLUME"), volume);
    // Saved after the clicks and the drag, so that the preset differs from that of an untouched
    // scene, as the Exchange test expects.
    visit.zomi.SavePresets(visit.file("preset.txt"));
    saveScreenshot(visit);
}

TEST(Scenes, ScratchDesk) {
    Visit visit(example("scratch"));
    visit.zomi.InitScratch(visit.file("sample.wav"), visit.file("scratch.flo"),
                           visit.file("working.flo"), 0, 1000);
    visit.zomi.SetSample(visit.file("sample.wav"));
    visit.click("ZM_SCRATCH", {20, 50});
    visit.drag("FADER_SCROLLER", {50, 50}, {75, 50});
    EXPECT_NE(visit.zomi.GetFaderValueL(), visit.zomi.GetFaderValueR());
    visit.click("scratch_save");
    EXPECT_TRUE(visit.hears("|SaveWave|"));
    // Taken before live scratching starts, so the picture shows the desk at rest.
    saveScreenshot(visit);

    visit.click("scratch_live");
    EXPECT_TRUE(visit.hears("|livescratch|"));
    // Live scratching gets some movement before Escape, whose key code, 27, is what the host
    // hears.
    visit.host->movePointerBy({40, 40});
    visit.host->tap("Escape");
    EXPECT_TRUE(visit.hears("|27|"));
}

TEST(Scenes, Vocoder) {
    Visit visit(example("vocoder"));
    visit.zomi.LoadShowWave("ZM_WAVESHOW1", visit.file("carrier.wav"));
    visit.zomi.LoadShowWave("ZM_WAVESHOW2", visit.file("modulator.wav"));
    // The umlaut takes a character beyond ASCII through the interface and onto the screen.
    visit.zomi.SetVocoderSampleName("VOCODER_SAMPLENAME1", "Träger.wav");
    visit.drag("VOCODER_TONE_SCROLLER", {50, 50}, {80, 20});
    EXPECT_TRUE(visit.hears("|setvocodertone|"));
    visit.click("VOCODER_PLAY");
    EXPECT_TRUE(visit.hears("|playvocoder|"));
    visit.click("VOCODER_STOP");
    visit.click("VOCODER_SAVE");
    // The event carries the full path of the file, so hearing it also proves where the result was
    // saved.
    EXPECT_TRUE(visit.hears("|" + visit.file("vocoder.wav") + "|"));
    saveScreenshot(visit);
}

TEST(Scenes, RobotVoice) {
    Visit visit(example("robotvoice"));
    visit.zomi.InitRobotVoice();
    visit.drag("ROBOT_SPEED_SCROLLER", {50, 42}, {50, 75});
    visit.click("ROBOT_TEXTFELD", {90, 90});
    visit.host->type(" Typed here.");
    // Typed keys arrive over several ticks. The settings are therefore saved again in every round
    // until the file holds the whole text, and a file that cannot be read yet counts as not done.
    EXPECT_TRUE(visit.tickUntil([&] {
        visit.zomi.SaveSpeachFile(visit.file("typed.zmv"));
        const auto saved = platform::createPlatform().files->read(visit.file("typed.zmv"));
        return saved && saved->find(" Typed here.") != std::string::npos;
    }));

    // Without a voice, as under Wine, the key comes back up all the same.
    visit.click("ROBOT_PLAY");
    EXPECT_TRUE(visit.hears("|speak|"));
    visit.zomi.ModulBefehl("invisible");
    saveScreenshot(visit);
}

} // namespace
} // namespace zomi::test
