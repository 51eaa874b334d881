#include "support/linux/null_sink.h"

#include "platform/sound.h"
#include "support/eventually.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace zomi::test {

NullSink::NullSink() {
    const std::string rate = "rate=" + std::to_string(platform::kSampleRate);
    const std::string socket = folder_ / "socket";
    // Without norewinds the sink works in steps of two seconds.
    server_.emplace(std::vector<std::string>{
        "env", "HOME=" + folder_.path(), "XDG_RUNTIME_DIR=" + folder_.path(),
        "XDG_CONFIG_HOME=" + folder_.path(), "pulseaudio", "-n", "--daemonize=no",
        "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm", "--realtime=no",
        "--load=module-null-sink sink_name=silent norewinds=1 format=float32 " + rate,
        "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket});
    if (!eventually([&] { return folder_.has("socket"); }))
        throw std::runtime_error("PulseAudio did not start");

    // The socket shows a moment before the server listens on it.
    const auto record = [&] {
        recorder_.emplace(std::vector<std::string>{"parec", "--server=unix:" + socket,
                                                   "--device=silent.monitor", "--raw",
                                                   "--format=float32", "--" + rate, "--channels=2",
                                                   "--latency-msec=20", folder_ / "recording"});
        return eventually([&] { return !recorded().empty(); }, std::chrono::seconds(5));
    };
    if (!eventually(record))
        throw std::runtime_error("parec records nothing");

    if (const char* former = std::getenv("PULSE_SERVER"))
        formerServer_ = former;
    setenv("PULSE_SERVER", ("unix:" + socket).c_str(), 1);
}

NullSink::~NullSink() {
    setenv("PULSE_SERVER", formerServer_.c_str(), 1);
}

std::vector<float> NullSink::recorded() const {
    const std::string bytes = folder_.read("recording");
    const std::size_t frames = bytes.size() / sizeof(float) / platform::kChannels;
    std::vector<float> samples(frames * platform::kChannels);
    if (frames > 0)
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

} // namespace zomi::test
