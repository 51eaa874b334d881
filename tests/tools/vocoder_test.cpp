/*
 * Tests the vocoder scene on the simulated desktop: two waves are dropped onto it, then the result
 * is played, looped or saved. Samples are pulled from the simulated sound output to tell playing
 * from silence. Events show what the host is told, and captions and the canvas show whether a drop
 * was taken.
 */
#include "harness/rig.h"

#include <gmock/gmock.h>

namespace zomi::test {
namespace {

using namespace testing;

struct VocoderScene : Test, Rig {
    VocoderScene() { open("VOCODER"); }

    // The height and the name have to be sent before the drop that uses them.
    void drop(const std::string& path, Long y) {
        zomi->ModulBefehl("ypos", std::to_string(y));
        zomi->ModulBefehl("dropname", path);
        zomi->ModulBefehl("drop", path);
    }

    // The border between the two places lies between 59 and 60: the first wave goes to the upper
    // name field, the second to the lower one.
    void dropBoth() {
        drop(folder / "sample.wav", 59);
        drop(folder.write("voice.wav", sawtoothWave(200)), 60);
        events();
    }

    float loudest(std::size_t frames) {
        const auto block = sound.pull(frames);
        return *std::max_element(block.begin(), block.end());
    }
};

TEST_F(VocoderScene, PlaysOnceOrLoopsAndFollowsItsScrollers) {
    click("VOCODER_PLAY");
    EXPECT_FALSE(sound.playing());
    dropBoth();
    // Forgets earlier pauses, so that the four checked below belong to this press.
    clock.pauses.clear();
    click("VOCODER_PLAY");
    EXPECT_THAT(events(), ElementsAre(Triple{"ButtonAktiv", "VOCODER_PLAY", "active"},
                                      sent("playvocoder"), sent("invisible", "fake")));
    EXPECT_THAT(clock.pauses, ElementsAre(100, 100, 100, 100));
    // The result has 8820 frames, so 22050 reach past its end. More sound after that can come only
    // from a loop.
    EXPECT_GT(loudest(22050), 0.05F);
    EXPECT_EQ(loudest(4410), 0);

    click("VOCODER_LOOP");
    EXPECT_EQ((*this)["VOCODER_PLAY"].State, "passive");
    loudest(22050);
    EXPECT_GT(loudest(4410), 0.05F);
    press({304, 110});
    moveTo({304, 219});
    tick();
    // Pulls away half a second first, so that sound from before the drag does not count.
    loudest(22050);
    EXPECT_LT(loudest(4410), 0.001F);

    zomi->ZomiEnd();
    EXPECT_FALSE(sound.playing());
}

TEST_F(VocoderScene, ADropThatFailsChangesNothing) {
    dropBoth();
    EXPECT_EQ(captionOf("VOCODER_SAMPLENAME2"), "voice");
    const PixelBuffer shown = desktop.windows.first<FakeCanvas>()->screen;
    for (const std::string& path : {folder / "missing.wav", folder / "xml/scene.xml"}) {
        drop(path, 0);
        EXPECT_EQ(captionOf("VOCODER_SAMPLENAME1"), "sample");
    }
    // Here the dropped file is the scene's own carrier.wav. It must keep its bytes, and the
    // picture must stay as it was.
    drop(folder / "carrier.wav", 0);
    EXPECT_EQ(folder.read("carrier.wav"), folder.read("sample.wav"));
    EXPECT_EQ(desktop.windows.first<FakeCanvas>()->screen, shown);
}

TEST_F(VocoderScene, OnlyACompleteResultIsReported) {
    zomi->ModulBefehl("savevocoder", "");
    EXPECT_THAT(events(), ElementsAre(sent("savevocoder"), sent("invisible")));

    dropBoth();
    // Saving must work without a sound device, since it writes a file and plays nothing.
    sound.hasDevice = false;
    zomi->ModulBefehl("savevocoder", "");
    EXPECT_THAT(events(),
                ElementsAre(sent("savevocoder"), sent("savevocoder", folder / "vocoder.wav"),
                            sent("invisible")));
    EXPECT_EQ(waves.format(folder / "vocoder.wav").value().frames, 8820);
    EXPECT_EQ(desktop.shape, platform::PointerShape::Default);
}

} // namespace
} // namespace zomi::test
