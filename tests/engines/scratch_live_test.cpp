/*
 * Plays a scratched tone through the engine on simulated time and judges what is heard by pitch,
 * smoothness and silence; further tests use real threads or follow the pointer into a recorded
 * flow. In ScratchLive a hand function gives positions, Supdate passes them on every millisecond,
 * and the fake device is pulled for the frames due by then. Sinit begins a run and may be called
 * again to start over. Samples are interleaved in pairs, so a frame number is doubled to index
 * them.
 */
#include "scratch_rig.h"

#include <gmock/gmock.h>

#include <random>
#include <thread>

namespace zomi::engines {
namespace {

constexpr double kHertz = 100;
constexpr std::size_t kBlock = 256;

std::size_t frameAt(double ms) {
    return static_cast<std::size_t>(ms * kFramesPerMs);
}

/// How many milliseconds pass between two positions.
struct Pace {
    unsigned shortest;
    unsigned longest;
};

constexpr Pace kPaces[] = {{33, 34}, {16, 17}, {8, 9}, {8, 33}};

struct ScratchLive : ScratchRig {
    ScratchLive() { writeTone(kHertz); }

    /// The host ticks every millisecond; the hand's position reaches it at the given pace.
    std::vector<float> scratch(Pace pace, int duration, const std::function<double(int)>& hand) {
        // The fixed seed repeats the same irregular pace in every run.
        std::mt19937 random(3);
        std::vector<float> heard;
        Long position = 0;
        for (int ms = 0, due = 0; ms < duration; ++ms, ++clock.time) {
            if (ms == due) {
                position = static_cast<Long>(std::lround(hand(ms)));
                due +=
                    static_cast<int>(pace.shortest + random() % (pace.longest - pace.shortest + 1));
            }
            // The held position is repeated until the next one is due, so the engine sees steps
            // where the hand moved smoothly.
            engine.Supdate(position);
            // Whole blocks are pulled until the frame of this millisecond is there, so the sound
            // can be up to a block ahead of the clock.
            while (heard.size() / 2 <= frameAt(ms)) {
                const auto block = sound.pull(kBlock);
                heard.insert(heard.end(), block.begin(), block.end());
            }
        }
        return heard;
    }
};

TEST_F(ScratchLive, ASteadyHandGivesASteadyPitch) {
    for (const Pace pace : kPaces) {
        engine.Sinit(wavePath, 0, 730, 0);
        const auto heard = scratch(pace, 3000, [](int ms) { return ms; });
        double worst = 0;
        // The first half second is left out as start-up. One position per millisecond at 730 is
        // expected to sound at speed 0.73.
        for (int ms = 500; ms < 2990; ++ms)
            worst = std::max(worst, std::abs(speedOf(heard, kHertz, frameAt(ms), 44) / 0.73 - 1));
        EXPECT_LT(worst, 0.03) << pace.shortest << " to " << pace.longest;
    }
}

TEST_F(ScratchLive, StartsStopsAndReversalsMakeNoClickAndARestIsSilent) {
    // Goes up to 400 by 300 ms, back to 98 by 451 ms and on to 201 by 903 ms, at speeds of 2, -2
    // and 1.
    const auto hand = [](int ms) {
        // Rests, goes forward, turns at once, rests, goes forward, rests.
        return 2 * std::clamp(ms - 100, 0, 200) - 2 * std::clamp(ms - 300, 0, 151) +
               std::clamp(ms - 800, 0, 103);
    };
    for (const Pace pace : kPaces) {
        SCOPED_TRACE(testing::Message() << pace.shortest << " to " << pace.longest);
        engine.Sinit(wavePath, 0, 1000, 0);
        const auto heard = scratch(pace, 1200, hand);
        EXPECT_LT(sharpestBend(heard), 7e-4);
        EXPECT_NEAR(speedOf(heard, kHertz, frameAt(290), 44), 2, 0.2);
        EXPECT_NEAR(speedOf(heard, kHertz, frameAt(450), 44), -2, 0.2);
        // Each window covers 90 ms. The later two begin roughly 200 ms or more after the hand
        // stops, which leaves the sound time to come to rest.
        for (const int rest : {0, 690, 1100})
            EXPECT_THAT(std::span(heard).subspan(2 * frameAt(rest), 2 * frameAt(90)),
                        testing::Each(0.0F));
    }
}

TEST_F(ScratchLive, PlaysFromTheStartAtItsVolumeCloseBehindTheHand) {
    // At one turn a second the angle is the place in the wave.
    writeTone(1);
    for (const auto& [pace, longestLag] : {std::pair{Pace{8, 8}, 40}, {Pace{33, 34}, 60}}) {
        engine.Sinit(wavePath, 300 * 882 / 10, 1000, kFull - 8192);
        const auto now = frameOf(scratch(pace, 1901, [](int ms) { return ms; }), frameAt(1900));
        // The wave is entered at 300 ms and the hand is at 1900, together 2200, which is 200 ms
        // into a turn of 1000. What the angle lacks of that is the lag.
        const double lag = 200 - std::arg(now) / kTurn * 1000;
        EXPECT_GT(lag, 0);
        EXPECT_LT(lag, longestLag);
        EXPECT_NEAR(std::abs(now), 0.125, 1e-3);
    }
}

TEST_F(ScratchLive, ClosingInMidMovementFadesOut) {
    struct PlayingClock final : platform::Clock {
        explicit PlayingClock(test::FakeSound& sound) : device(sound) {}
        test::FakeSound& device;
        platform::Milliseconds time = 0;
        std::vector<float> heard;

        platform::Milliseconds now() override { return time; }
        float random() override { return 0; }
        // Only sleeping moves this clock, and it pulls the same stretch of sound, so what is
        // played while Sclose waits is kept in heard.
        void sleep(platform::Milliseconds duration) override {
            time += duration;
            const auto block = device.pull(frameAt(duration));
            heard.insert(heard.end(), block.begin(), block.end());
        }
    } playing(sound);
    ScratchEngine player(*system.files, *system.waves, sound, desktop, playing);

    player.Sinit(wavePath, 0, 1000, 0);
    for (Long ms = 0; ms < 300; ms += 10) {
        player.Supdate(ms);
        playing.sleep(10);
    }
    // The sound has to be near its peak here, or a hard cut could go unnoticed.
    ASSERT_GT(std::abs(frameOf(playing.heard, playing.heard.size() / 2 - 1)), 0.49);
    player.Sclose();
    EXPECT_FALSE(sound.playing());
    // One more millisecond after the close lets a jump to silence at the very end show up as a
    // bend.
    playing.sleep(1);
    EXPECT_LT(sharpestBend(playing.heard), 1e-3);
}

TEST(MotionFollower, ArrivesAtTheLastPositionWhileAnotherThreadFloodsIt) {
    constexpr Long kLast = 20000;
    MotionFollower follower(0);
    std::atomic<bool> arrived = false;
    std::jthread soundThread([&] {
        double position = 0;
        // The comparison is exact: a follower that merely came close to kLast would keep both
        // threads running for ever.
        while (position != kLast) {
            follower.beginBlock();
            for (std::size_t frame = 0; frame < kBlock; ++frame) {
                const double before = std::exchange(position, follower.advance().position);
                EXPECT_GE(position, before);
            }
        }
        arrived = true;
    });
    for (Long ms = 0; !arrived; ms = std::min(ms + 1, kLast))
        follower.moveTo(ms, ms);
}

TEST_F(ScratchLive, StartsAndClosesOverARunningSoundThread) {
    struct ThreadedSound final : platform::SoundOutput {
        struct Stream final : platform::SoundStream {
            // Destroying the stream requests the stop and joins the thread, so the source is not
            // rendered after that.
            std::jthread thread;
        };
        std::atomic<bool> heard = false;

        std::unique_ptr<platform::SoundStream> play(platform::SoundSource& source) override {
            auto stream = std::make_unique<Stream>();
            stream->thread = std::jthread([this, &source](std::stop_token stop) {
                for (std::vector<float> block(2 * kBlock); !stop.stop_requested();) {
                    source.render(block);
                    if (block[0] != 0)
                        heard = true;
                }
            });
            return stream;
        }
    } device;
    ScratchEngine player(*system.files, *system.waves, device, desktop, *system.clock);

    for (int round = 0; round < 5; ++round) {
        player.Sinit(wavePath, 0, 1000, 0);
        // The clip has to stay alive for the player.
        player.scratchDeleteBitmap();
        device.heard = false;
        for (Long position = 0; !device.heard; position += 5) {
            player.Supdate(position);
            system.clock->sleep(1);
        }
    }
}

struct ScratchTracking : ScratchRig {
    static constexpr Rect kArea{200, 100, 400, 300};
    static constexpr Long kPerPixel = PointerTracker::kPositionPerPixel;

    Long tick(Long pixels, platform::Milliseconds later = 10) {
        clock.time += later;
        desktop.nudgePointer({pixels, 3});
        return engine.scratchGetAbsoluteCursorX();
    }
};

TEST_F(ScratchTracking, HasNoEndStopAndGivesThePointerBack) {
    desktop.position = {20, 30};
    engine.scratchStartAbsoluteCursor(kArea);
    EXPECT_EQ(desktop.confinement, kArea);
    Long travelled = 0;
    // The pointer travels up to 17700 pixels, far more than the 400 of the area, so the position
    // has to come from movement and not from where the pointer is.
    for (const Long pixels : {37, 140, -1, -113})
        for (int step = 0; step < 100; ++step)
            ASSERT_EQ(tick(pixels), (travelled += pixels) * kPerPixel);

    // A second start without a stop counts from 0 again, but the stop still brings back the place
    // from before the first start.
    engine.scratchStartAbsoluteCursor(kArea);
    EXPECT_EQ(tick(0), 0);
    engine.scratchStopAbsoluteCursor();
    EXPECT_FALSE(desktop.confinement);
    EXPECT_EQ(desktop.position, (Point{20, 30}));
    EXPECT_EQ(tick(50), 0);

    const Point before = desktop.position;
    // The engine is a temporary and ends with this statement, so its destructor has to release the
    // pointer.
    ScratchEngine(*system.files, *system.waves, sound, desktop, clock)
        .scratchStartAbsoluteCursor(kArea);
    EXPECT_FALSE(desktop.confinement);
    EXPECT_EQ(desktop.position, before);
}

TEST_F(ScratchTracking, RecordsMovesAndRestsWithoutASoundDevice) {
    sound.hasDevice = false;
    writeTone(kHertz);
    clock.time = -25;
    engine.Sinit(wavePath, 0, 1000, 0);
    engine.scratchStartAbsoluteCursor(kArea);
    engine.scratchStartRecord(flowPath);
    for (const Long pixels : {5, 0, 10, 0, 0, 0, 0, 0, -20})
        engine.Supdate(tick(pixels));
    // No time passes here, so the point at 90 ms moves from -5 to -6 pixels instead of gaining a
    // neighbour.
    tick(-1, 0);
    clock.time += 100;
    engine.scratchStopRecord();

    constexpr float kUnit = kPerPixel;
    // Times count from the start of the recording. The rest of one tick at 20 ms leaves no point,
    // while the long rest is kept by its two ends, 30 and 80.
    EXPECT_EQ(readFlow(), (Flow{{0, 0},
                                {10, 5 * kUnit},
                                {30, 15 * kUnit},
                                {80, 15 * kUnit},
                                {90, -6 * kUnit},
                                {190, -6 * kUnit}}));

    const Flow before = readFlow();
    engine.scratchStartRecord(flowPath);
    engine.scratchStopRecord();
    EXPECT_EQ(readFlow(), before) << "a recording of no length";
}

} // namespace
} // namespace zomi::engines
