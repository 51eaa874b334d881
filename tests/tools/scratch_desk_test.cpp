/*
 * Drives the scratch scene on a simulated desktop, with sound and time that move on when a test
 * pulls samples or ticks. Every test here starts from a desk that has opened the scene and run
 * InitScratch on sample.wav with a stored flow, take.flo, and a working copy, work.flo. A test
 * then acts through the control, the keys or the pointer, and compares events, sound, pointer
 * state and the files in the folder. Reading events() also empties the list, so a bare call
 * discards what came before, and the next one reports the step under test.
 */
#include "harness/rig.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engines/flow.h"

namespace zomi::test {
namespace {

using namespace testing;

using platform::PointerEvent;
using platform::PointerShape;
using platform::WindowEvents;

struct ScratchDesk : Test, Rig {
    explicit ScratchDesk(std::string_view elements = "") {
        open("SCRATCH", elements);
        prepare("work.flo");
    }

    // Can be called again in a test to start over with other files. The closing events() drops
    // what InitScratch raised, so that tests compare their own events alone.
    void prepare(std::string_view working, std::string_view flow = "take.flo") {
        zomi->InitScratch(folder / "sample.wav", folder / flow, folder / working, 50, 0);
        events();
    }

    FakeCanvas& display() { return *desktop.windows.first<FakeCanvas>(); }
    engines::Flow workingFlow() { return engines::decodeFlow(folder.read("work.flo")); }

    /// Moves the pointer to the right for so long, and says whether anything was heard.
    bool scratchFor(int milliseconds) {
        bool heard = false;
        // One round is 10 ms: the pointer goes 8 to the right, the scene ticks, and 441 frames are
        // pulled, which is 10 ms at 44,100 frames a second. Sound found early does not end the
        // loop, because recordings rely on the full time passing.
        for (int elapsed = 0; elapsed < milliseconds; elapsed += 10) {
            desktop.nudgePointer({8, 0});
            tick(10);
            for (const float sample : sound.pull(441))
                heard = heard || std::abs(sample) > 0.05F;
        }
        return heard;
    }
};

/// A desk whose mouse speed the host alone sets.
struct DeskWithoutMouseSpeed : ScratchDesk {
    DeskWithoutMouseSpeed() : ScratchDesk(withoutMouseSpeedScroller()) {}

    static std::string withoutMouseSpeedScroller() {
        std::string elements = elementsFor("SCRATCH");
        const std::string_view name = kMouseSpeedScroller;
        // The search starts from the beginning after each replacement, so it ends only as long as
        // the new name does not contain the old one.
        for (auto at = elements.find(name); at != std::string::npos; at = elements.find(name))
            elements.replace(at, name.size(), "SPARE_SCROLLER");
        return elements;
    }
};

TEST_F(ScratchDesk, AnglesAndSpeedsAreWrittenBack) {
    // The angle is passed by reference and comes back reduced: 365 leaves 5 after a full turn and
    // becomes 4, -7 becomes -6. Results are even, lie within one turn and step towards zero.
    for (auto [angle, reduced] : {std::pair{365, 4}, {360, 0}, {-7, -6}, {-1, 0}}) {
        zomi->SetLeft(angle);
        EXPECT_EQ(angle, reduced);
        EXPECT_THAT(events(), ElementsAre(sent("setturntable_l", std::to_string(reduced))));
    }
    // The variable comes back limited to the range from 100 to 1000, so 50 becomes 100 and 2000
    // becomes 1000. The getter may answer a few units beside it: after 112 it says 116, after 499
    // it says 500.
    for (auto [speed, kept, shown] :
         {std::tuple{50, 100, 100}, {112, 112, 116}, {499, 499, 500}, {2000, 1000, 1000}}) {
        zomi->SetScratchMouseSpeed(speed);
        EXPECT_EQ(std::pair(speed, zomi->GetMouseScratchSpeed()), std::pair(kept, shown));
    }
    zomi->SetVolume(333);
    zomi->SetPegel(1000);
    EXPECT_EQ(zomi->GetVolume(), 340);
    EXPECT_EQ(zomi->GetSliderValue("SCRATCH_PEGEL_METER"), 99);
}

TEST_F(ScratchDesk, TheLeftTableKeepsItsAngleAtANewSpeedAndTurnsForHours) {
    // Gives the angle of the last event within the time, or "none" if the table reported nothing.
    const auto angleAfter = [this](platform::Milliseconds time) {
        tick(time);
        const auto seen = events();
        return seen.empty() ? "none" : seen.back().value2;
    };
    // A speed set while the table stands is kept when it starts, and may turn it backwards.
    for (auto [stored, started, faster, later] :
         {std::tuple{0, "100", "120", "130"}, {-1000, "-100", "-80", "290"}}) {
        zomi->SetSpeed(stored);
        zomi->PlayLeft(1000);
        EXPECT_EQ(angleAfter(600), started);
        EXPECT_EQ(angleAfter(0), "none");
        zomi->SetSpeed(2000);
        EXPECT_EQ(angleAfter(60), faster);
        EXPECT_EQ(angleAfter(1080 * 10'000 + 30), later);
        zomi->StopLeft();
        EXPECT_EQ(angleAfter(500), "0");
    }
}

TEST_F(ScratchDesk, LiveScratchingSoundsUntilAPressAndGivesThePointerBack) {
    // A position that is easy to recognise, since the end of live scratching has to put the
    // pointer back there.
    desktop.position = {7, 9};
    zomi->SetFader(80);
    key('R');
    EXPECT_EQ(desktop.shape, PointerShape::Blank);
    EXPECT_EQ(desktop.confinement, (Rect{67, 50, 266, 200}));
    EXPECT_TRUE(scratchFor(300));
    EXPECT_THAT(events().back(), Field(&Triple::value1, "setturntable_r"));
    key('1');
    key('2');
    EXPECT_EQ(zomi->GetFaderValueL(), 80);

    // Empties the list first, so that the check proves that the press ends live scratching and
    // does not also work the save button under it.
    events();
    click("scratch_save");
    EXPECT_THAT(events(), IsEmpty());
    EXPECT_EQ(std::tie((*this)["scratch_live"].State, (*this)["table_arm_R"].State),
              std::tuple("passive", "passive"));
    EXPECT_EQ(std::tie(desktop.shape, desktop.position),
              std::tuple(PointerShape::Default, Point{7, 9}));
    EXPECT_FALSE(sound.playing());

    // With the fader at 0 the same movement stays below the threshold of scratchFor. Ending the
    // scene in the middle of it must free the pointer just as the press did.
    zomi->SetFader(0);
    key('R');
    EXPECT_FALSE(scratchFor(300));
    zomi->ZomiEnd();
    EXPECT_EQ(desktop.confinement, std::nullopt);
    EXPECT_EQ(desktop.shape, PointerShape::Default);
}

TEST_F(DeskWithoutMouseSpeed, TheDisplayKeepsItsSpeedAndScratches) {
    Long speed = 700;
    // Set before the second InitScratch, to show that the speed outlives a new preparation even
    // with no scroller to hold it.
    zomi->SetScratchMouseSpeed(speed);
    prepare("work.flo");
    EXPECT_EQ(library->scratchDisplay->mouseSpeed(), 700);
    key('R');
    EXPECT_TRUE(scratchFor(300));
}

TEST_F(ScratchDesk, NoTakeStartsOnceTheHostHasEndedTheSceneFromItsCommand) {
    // Ends the scene from within the event, while the key press that raised it is still being
    // handled. The code that runs on after the event must notice this and start no sound.
    onEvent = [this](Triple& triple) {
        if (equalsNoCase(triple.value1, "recscratchkey"))
            zomi->ZomiEnd();
    };
    key('S');
    EXPECT_FALSE(sound.playing());
    EXPECT_FALSE(scratchFor(50));
}

TEST_F(ScratchDesk, ARecordingIsKeptWhileTheLeftTableStandsUnlessItIsTooShort) {
    // Key 27 is Escape and ends the take. The last point of the working flow then tells how long
    // the recording is.
    const auto record = [this](int milliseconds) {
        key('S');
        scratchFor(milliseconds);
        key(27);
        return workingFlow();
    };
    EXPECT_EQ(record(500).back().Time, 500);
    zomi->PlayLeft(2000);
    EXPECT_EQ(record(500).back().Time, 1000);
    // 50 ms are too short for a take, and the working file ends up with the bytes of the stored
    // flow.
    record(50);
    EXPECT_EQ(folder.read("work.flo"), folder.read("take.flo"));
}

TEST_F(ScratchDesk, NeedleAndPenShareThePress) {
    const PixelBuffer before = display().screen;
    display().send(&WindowEvents::pressed, PointerEvent{{20, 10}, true});
    EXPECT_THAT(events(), ElementsAre(sent("StartFadenPositionierung", "Zm_Scratch")));
    // Drags the needle far to the right; it then stands at 1, and the pen strokes below must leave
    // it there.
    display().send(&WindowEvents::moved, PointerEvent{{900, 10}, true});
    display().send(&WindowEvents::released, PointerEvent{{900, 10}});
    EXPECT_EQ(library->scratchDisplay->atNeedle(1), 1);
    EXPECT_NE(display().screen, before);

    click("scratch_stift");
    EXPECT_EQ(display().pointer, PointerShape::Pen);
    display().send(&WindowEvents::pressed, PointerEvent{{20, 10}, true});
    // Five moves, from (20, 10) to (100, 50), each of which must leave a point in the flow.
    for (Long y = 10; y < 60; y += 10)
        display().send(&WindowEvents::moved, PointerEvent{{2 * y, y}, true});
    display().send(&WindowEvents::released, PointerEvent{});
    EXPECT_GE(workingFlow().size(), 5U);
    EXPECT_EQ(library->scratchDisplay->atNeedle(1), 1);
}

TEST_F(ScratchDesk, TheHostShowsAnotherSampleInTheScratchDisplay) {
    const PixelBuffer before = display().screen;
    const std::string shorter = folder.write("short.wav", sawtoothWave(100));
    zomi->LoadShowWave("zm_scratch", shorter);
    EXPECT_EQ(library->scratchDisplay->wavFile(), shorter);
    EXPECT_NE(display().screen, before);
}

TEST_F(ScratchDesk, OnlyACompleteTakeIsHandedToTheHost) {
    // A sample without a flow has no take, not the one before it; a flow that is its own working
    // copy, under any spelling, is kept.
    const std::vector<Triple> played = {sent("playscratch"),
                                        sent("PlayWave", folder / "savetemp.wav")};
    // A write-protected working file is removed, and a fresh copy takes its place.
    folder.write("locked.flo", "");
    std::filesystem::permissions(folder / "locked.flo", std::filesystem::perms::owner_read);
    for (auto [flow, working, handed] : {std::tuple{"new.flo", "work.flo", false},
                                         {"take.flo", "locked.flo", true},
                                         {"TAKE.FLO", "take.flo", true},
                                         {"take.flo", "take.flo", true}}) {
        prepare(working, flow);
        zomi->ModulBefehl("playscratch", "");
        // The command itself is reported in every row. The wave file follows it only where there
        // is a take to hand over.
        EXPECT_EQ(events(), handed ? played : std::vector{played.front()}) << flow;
    }
    EXPECT_EQ(waves.format(folder / "savetemp.wav").value().frames, 8820);

    // The last row made take.flo its own working copy, so emptying that file leaves the scene
    // without a take, and saving reports nothing but the command.
    folder.write("take.flo", "");
    zomi->ModulBefehl("savescratch", "");
    EXPECT_THAT(events(), ElementsAre(sent("savescratch")));
}

} // namespace
} // namespace zomi::test
