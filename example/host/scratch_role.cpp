// Modes SCRATCH and KESTAL: Zomi scratches and renders; the host plays and keeps the takes.

#include "role.h"
#include "speaker.h"
#include "wave_file.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>

namespace example {
namespace {

constexpr int kNormalSpeed = 1000;

/// Plays a wave once.
class Playback {
public:
    explicit Playback(std::vector<float> samples) : samples_(std::move(samples)) {}

    void tick() { speaker_.tick(); }

    /// The peak of what was played just now, from 0 to 1.
    float level() const {
        float peak = 0;
        for (const float sample : part(played_ - std::min(played_.load(), kMoment), kMoment))
            peak = std::max(peak, std::abs(sample));
        return peak;
    }

    /// Not before the device has had time to empty its buffer.
    bool over() const { return played_ > samples_.size() + 4 * kMoment; }

private:
    /// 50 ms of samples.
    static constexpr std::size_t kMoment = kSampleRate * kChannels / 20;

    std::span<const float> part(std::size_t first, std::size_t count) const {
        first = std::min(first, samples_.size());
        return {samples_.data() + first, std::min(count, samples_.size() - first)};
    }

    void render(std::span<float> block) {
        std::ranges::fill(block, 0.0F);
        std::ranges::copy(part(played_, block.size()), block.begin());
        played_ += block.size();
    }

    const std::vector<float> samples_;
    std::atomic<std::size_t> played_ = 0;
    Speaker speaker_{[this](std::span<float> block) { render(block); }};
};

class ScratchRole final : public Role {
public:
    using Role::Role;

    void sceneOpened() override {
        // Zomi records and draws into the working flow, so the next run goes on from that one.
        const std::string sample = inFolder("sample.wav");
        const std::string working = inFolder("working.flo");
        std::error_code ignored;
        const std::string flow =
            std::filesystem::exists(working, ignored) ? working : inFolder("scratch.flo");
        zomi().InitScratch(sample, flow, working, 0, kNormalSpeed);
        zomi().SetSample(sample);
        note("R: scratch with the mouse.  S: record.  Esc: stop.  1 2 3: crossfader.");
    }

    void sceneClosed() override {
        playback_.reset();
        turnLeftDeck(false);
    }

    void receive(const Event& event) override {
        if (event.isCommand("PlayWave"))
            playback_.emplace(readWave(event.value2));
        else if (event.isCommand("SaveWave"))
            keep(event.value2, "scratch");
        else if (event.isCommand("leftdeck"))
            turnLeftDeck(!leftDeckTurns_);
    }

    void tick() override {
        if (!playback_)
            return;
        playback_->tick();
        zomi().SetPegel(static_cast<int>(1000 * playback_->level()));
        if (playback_->over())
            playback_.reset();
    }

private:
    void turnLeftDeck(bool on) {
        leftDeckTurns_ = on;
        if (on)
            zomi().PlayLeft(kNormalSpeed);
        else
            zomi().StopLeft();
    }

    std::optional<Playback> playback_;
    bool leftDeckTurns_ = false;
};

} // namespace

std::unique_ptr<Role> makeScratchRole(Workplace workplace) {
    return std::make_unique<ScratchRole>(std::move(workplace));
}

} // namespace example
