/*
 * Plays a known ramp through the platform's sound output and checks it against a sink that records
 * what arrives, or by counting the frames the stream asks for. The ramp's atomic counter is
 * shared: playback advances it while the test polls it. Sinks are set up before playing starts.
 * The case without a device runs in a child process, whose environment can be changed freely.
 */
#include "no_trace.h"
#include "platform/platform.h"
#include "support/linux/null_sink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

namespace zomi::platform {
namespace {

using namespace std::chrono_literals;
using test::eventually;

/// Rises on the left and falls on the right, so that every frame tells where it belongs.
struct Ramp final : SoundSource {
    static constexpr int kPeriod = 4096;

    // Values run from 1/8192 up to 4096/8192 = 0.5 and are never 0, so dropping zeros from a
    // recording removes gaps but no ramp sample.
    static float at(std::int64_t frame) {
        return static_cast<float>(frame % kPeriod + 1) / (2 * kPeriod);
    }

    void render(std::span<float> block) noexcept override {
        for (std::size_t i = 0; i < block.size(); i += kChannels) {
            block[i] = at(frames++);
            block[i + 1] = -block[i];
        }
    }

    std::atomic<std::int64_t> frames = 0;
};

struct Sound : testing::Test {
    std::unique_ptr<SoundOutput> output = createPlatform().sound;
    Ramp ramp;
};

TEST_F(Sound, ReachesTheDeviceUnchangedAndLeavesNoTrace) {
    std::vector<float> period(Ramp::kPeriod * kChannels);
    Ramp().render(period);

    const test::NullSink sink;
    // Locals die in reverse order: the stream is gone before noTrace is destroyed, and the sink
    // outlasts both.
    const test::NoTrace noTrace;
    const auto stream = output->play(ramp);
    ASSERT_TRUE(stream);
    EXPECT_TRUE(eventually([&] {
        // A busy machine leaves gaps.
        std::vector<float> heard = sink.recorded();
        std::erase(heard, 0);
        return !std::ranges::search(heard, period).empty();
    }));
}

TEST_F(Sound, WithoutADeviceThereIsNoStreamAndNoComplaint) {
    const test::TempFolder folder;
    const std::string spawned = folder.write("server", "#!/bin/sh\necho spawned >$0.log\n");
    std::filesystem::permissions(spawned, std::filesystem::perms::all);
    // Once privileges are dropped, the child must still be able to run the script and create files
    // here.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
    const auto play = [&] {
        const bool named = output->play(ramp) != nullptr;
        const std::string client = "autospawn=yes\ndaemon-binary=" + spawned;
        setenv("PULSE_CLIENTCONFIG", folder.write("client.conf", client).c_str(), 1);
        setenv("ALSA_CONFIG_PATH", folder.write("no cards", "").c_str(), 1);
        setenv("PULSE_RUNTIME_PATH", (folder / "run").c_str(), 1);
        unsetenv("PULSE_SERVER");
        unsetenv("DISPLAY");
        test::dropPrivileges(); // For root, no server would be started anyway.
        _exit(named || output->play(ramp));
    };
    // Exit code 0 means that both attempts gave no stream, and the pattern demands an empty
    // stderr.
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "^$");
    EXPECT_FALSE(folder.has("server.log"));
}

TEST_F(Sound, AStreamThatLosesItsDeviceKeepsItsPace) {
    test::NullSink sink;
    const auto stream = output->play(ramp);
    ASSERT_TRUE(eventually([&] { return ramp.frames > 0; }));
    sink.unplug();

    const auto start = std::chrono::steady_clock::now();
    const std::int64_t before = ramp.frames;
    // Half a second of sound must take more than half that time; the slack allows for frames
    // fetched ahead.
    ASSERT_TRUE(eventually([&] { return ramp.frames > before + kSampleRate / 2; }));
    // Load can only make this longer.
    EXPECT_GT(std::chrono::steady_clock::now() - start, 250ms);
}

} // namespace
} // namespace zomi::platform
