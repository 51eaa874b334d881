/*
 * Checks the library from its settings file to its end: the choice of the application file, the
 * size of the window, closing and reopening, running without a display, and tracing. Each test
 * sets up the fake desktop before it opens the scene, because the screen is read on the way.
 */
#include "harness/rig.h"

#include <gmock/gmock.h>

namespace zomi::test {
namespace {

using namespace testing;

using platform::FunctionKey;

// The skins present can lower the class: a 1920 screen gets 1600 without any, but 1024 with the
// two named here.
TEST(Lifecycle, TheClassFitsBothTheScreenAndTheSkins) {
    struct Case {
        Size screen;
        std::vector<std::string> skins;
        Long width;
    };
    for (const Case& c : {
             Case{{1024, 768}, {}, 1024},
             Case{{1366, 768}, {"GRAFIKK"}, 1024},
             Case{{1920, 1200}, {"grafika", "Grafike"}, 1024},
             Case{{1920, 1080}, {}, 1600},
             Case{{801, 601}, {"grafikc"}, 800},
             Case{{0, 0}, {}, 640},
         }) {
        Rig rig;
        rig.desktop.screen = c.screen;
        for (const std::string& skin : c.skins)
            rig.folder.write("my, skins/" + skin + "/Zomi.BMP", "");
        // The quotes keep the comma in the folder's name, while the bare comma in the last line
        // separates two values, giving \x\p_1024.xml for the first case.
        rig.zomi->ZomiInit(rig.folder.write("a.ini", "plixa\r\n \"\\my, skins\\\"\r\nx,p_"));
        EXPECT_EQ(rig.library->settings.AppXmlFile,
                  rig.folder.path() + "\\x\\p_" + std::to_string(c.width) + ".xml");
    }
}

TEST(Lifecycle, TheWindowKeepsItsSizeButItsImageCoversTheScaledScene) {
    Rig rig;
    rig.desktop.screen = {1920, 1200};
    rig.open("SCRATCH");
    EXPECT_EQ(rig.frame().bounds.size(), kSceneSize);
    EXPECT_EQ(rig.frame().persistent.size(),
              (Size{rig.zomi->GetSizeX("Scratch"), rig.zomi->GetSizeY("Scratch")}));
    // The scene is 400 wide, so this screen scales it by 1.25. An unknown scene has size 0.
    EXPECT_EQ(rig.zomi->GetSizeX("scratch"), 500);
    EXPECT_EQ(rig.zomi->GetSizeX("other"), 0);
}

TEST(Lifecycle, FunctionKeysCloseAndOpenTheSceneAndOnlyTheTurningTableOutlivesIt) {
    Rig rig;
    rig.open("SCRATCH");
    const Long first = rig.zomi->GetHwnd();
    rig.zomi->PlayLeft(1000);
    // Holds the fader while the scene closes. After reopening, only the turntable may report, so
    // the hold must be gone.
    rig.press({110, 204});
    rig.desktop.pressedKeys = {FunctionKey::F1, FunctionKey::F2};
    rig.tick();
    EXPECT_THAT(rig.desktop.windows.all, IsEmpty());
    EXPECT_EQ(rig.zomi->GetHwnd(), first);

    rig.desktop.pressedKeys = {FunctionKey::F1};
    rig.tick();
    // Drops the events of the reopening, so that the next list holds those of one 100 ms tick.
    rig.events();
    rig.tick(100);
    EXPECT_THAT(rig.events(), ElementsAre(sent("setturntable_l", "16")));
    EXPECT_EQ(rig["TURNTABLECENTER_L"].StartWert, 16);
    rig.zomi->ZomiStart();
    EXPECT_EQ(rig.desktop.windows.all.size(), 2U);
}

TEST(Lifecycle, WithoutADisplayEverythingButTheWindowsWorks) {
    Rig rig;
    rig.desktop.hasDisplay = false;
    rig.open("SCRATCH");
    rig.zomi->SetFader(30);
    EXPECT_EQ(rig.zomi->GetFaderValueL(), 30);
    EXPECT_EQ(rig.zomi->GetHwnd(), 0);
}

TEST(Lifecycle, OperationsAreTracedInsideOneAnother) {
    Rig rig;
    std::vector<std::string> lines;
    rig.library->trace.switchOn([&](std::string_view line) { lines.emplace_back(line); });
    rig.zomi->SetPitchSpeed(1);
    rig.zomi->ModulBefehl("unheard", "");
    // SetPitchSpeed calls SetSpeed, so the inner pair of lines lies within the outer one.
    EXPECT_THAT(lines, ElementsAre("SetPitchSpeed", "SetSpeed", "Leaving SetSpeed",
                                   "Leaving SetPitchSpeed", "Leaving EventAuslösen"));
}

} // namespace
} // namespace zomi::test
