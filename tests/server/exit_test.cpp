/*
 * Checks that a process hosting the library exits with code 0, whether the host abandons its
 * client, releases it, or ends the library first. The test body runs host() in a child process,
 * which opens an application, makes it sound where it can, says farewell and exits. Failures in
 * the child reach the parent through its exit status.
 */
#include "server/loaded_library.h"
#include "support/linux/host_window.h"
#include "support/linux/null_sink.h"
#include "support/linux/virtual_display.h"

namespace zomi::test {
namespace {

// The values index the names in label(), so both lists need the same order.
enum class Farewell { None, Release, EndAndRelease };

/// Each host is a child process, with a real window and real sound.
class ExitDeathTest : public LoadedLibrary,
                      public testing::WithParamInterface<std::tuple<std::string, Farewell>> {
protected:
    ExitDeathTest() {
        // The display starts once per process, but the base class unsets DISPLAY for each fixture,
        // so the remembered name is set again.
        static const std::string display = [] {
            VirtualDisplay::start();
            return std::getenv("DISPLAY");
        }();
        setenv("DISPLAY", display.c_str(), 1);
    }

    // A failed EXPECT in the child would not count in the parent. Aborting spoils the exit code,
    // and the message goes to stderr.
    static void require(bool holds, const char* what) {
        if (!holds) {
            std::fprintf(stderr, "Not so: %s\n", what);
            std::abort();
        }
    }

    void makeNoise(const Client& zomi, const std::string& application) {
        if (application == "vocoder") {
            zomi.LoadShowWave("ZM_WAVESHOW1", folder / "vocoder/carrier.wav");
            zomi.LoadShowWave("ZM_WAVESHOW2", folder / "vocoder/modulator.wav");
            zomi.ModulBefehl("activatebutton", "VOCODER_LOOP");
            zomi.ModulBefehl("loopvocoder");
        } else if (application == "robotvoice") {
            zomi.InitRobotVoice();
            zomi.ModulBefehl("activatebutton", "ROBOT_PLAY");
            zomi.ModulBefehl("speak");
        } else {
            return;
        }
        const auto audible = [](float sample) { return std::abs(sample) > 0.01f; };
        // Waits for real samples, so that the farewell falls into running playback.
        require(runUntil([&] { zomi.ZomiLoop(); },
                         [&] { return std::ranges::any_of(sink.recorded(), audible); }),
                "the scene is heard");
    }

    [[noreturn]] void host(const std::string& application, Farewell farewell) {
        std::optional<Client> zomi = connected();
        start(*zomi, application);
        zomi->FormVisible();
        zomi->ZomiLoop();
        require(zomi->GetHwnd() != 0, "the scene is open");
        makeNoise(*zomi, application);

        if (farewell == Farewell::EndAndRelease)
            zomi->ZomiEnd();
        if (farewell != Farewell::None)
            zomi.reset();
        // Releasing the client is not enough: without ZomiEnd() the library must still refuse to
        // be unloaded.
        require((module.canUnloadNow() == S_OK) == (farewell == Farewell::EndAndRelease),
                "the library may be unloaded only after its end");
        // exit() runs static destructors but leaves locals alone, so an abandoned client still
        // exists while the process winds down.
        std::exit(0);
    }

    NullSink sink;
};

TEST_P(ExitDeathTest, TheProcessEndsCleanly) {
    const auto& [application, farewell] = GetParam();
    EXPECT_EXIT(host(application, farewell), testing::ExitedWithCode(0), "");
}

std::string label(const testing::TestParamInfo<ExitDeathTest::ParamType>& info) {
    constexpr const char* kFarewells[]{"Abandoned", "Released", "Ended"};
    return std::get<0>(info.param) + kFarewells[static_cast<int>(std::get<1>(info.param))];
}

// Four applications times three farewells make twelve cases, with names such as plixaReleased.
INSTANTIATE_TEST_SUITE_P(
    , ExitDeathTest,
    testing::Combine(testing::Values("plixa", "scratch", "vocoder", "robotvoice"),
                     testing::Values(Farewell::None, Farewell::Release, Farewell::EndAndRelease)),
    label);

} // namespace
} // namespace zomi::test
