#include "platform/windows/services.h"
#include "platform/windows/wave_format.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

namespace zomi::platform::win32 {
namespace {

constexpr std::size_t kBlockFrames = 128;
constexpr std::size_t kBlockSamples = kBlockFrames * kChannels;
constexpr std::size_t kMostBlocks = 32;

/// How many blocks to keep in the device's queue. It starts at 14.5 ms. The system's mixer takes
/// sound in bites whose size waveOut does not tell, and stutters for good if the queue is too short
/// for them; so the queue grows whenever the sound has fallen behind the clock.
class QueueDepth {
public:
    std::size_t blocks() const { return blocks_; }

    /// Called for each block that is sent.
    void noteBlock() {
        const Time::time_point now = Time::now();
        const bool fellBehind = sinceStart_ > 0 && now > start_ + sinceStart_ * kBlockTime;
        if (fellBehind)
            blocks_ = std::min(blocks_ + 2, kMostBlocks);
        if (fellBehind || sinceStart_ == 0) {
            start_ = now;
            sinceStart_ = 0;
        } else if (now > start_ + std::chrono::seconds(1)) {
            // Afresh, before the drift between the device's clock and ours adds up.
            start_ = now;
            sinceStart_ = blocks_ - 1;
        }
        ++sinceStart_;
    }

private:
    using Time = std::chrono::steady_clock;
    static constexpr std::chrono::duration<double> kBlockTime{double{kBlockFrames} / kSampleRate};

    std::size_t blocks_ = 5;
    Time::time_point start_;
    std::size_t sinceStart_ = 0;
};

std::int16_t toSixteenBits(float sample) {
    return static_cast<std::int16_t>(std::lrint(std::clamp(sample * 32768, -32768.0F, 32767.0F)));
}

class WaveOutStream final : public SoundStream {
public:
    explicit WaveOutStream(SoundSource& source) : source_(source) {}

    ~WaveOutStream() override {
        if (feeder_.joinable()) {
            stopping_ = true;
            SetEvent(blockPlayed_.get());
            feeder_.join();
        }
        if (!device_)
            return;
        waveOutReset(device_.get());
        for (Block& block : blocks_)
            waveOutUnprepareHeader(device_.get(), &block.header, sizeof block.header);
    }

    bool start() {
        constexpr WAVEFORMATEX kFormat = sixteenBitFormat(kSampleRate, kChannels);
        HWAVEOUT device = nullptr;
        if (!blockPlayed_ || waveOutOpen(&device, WAVE_MAPPER, &kFormat,
                                         reinterpret_cast<DWORD_PTR>(blockPlayed_.get()), 0,
                                         CALLBACK_EVENT) != MMSYSERR_NOERROR)
            return false;
        device_.reset(device);
        for (Block& block : blocks_) {
            block.header = {.lpData = reinterpret_cast<LPSTR>(block.samples.data()),
                            .dwBufferLength = sizeof block.samples};
            if (waveOutPrepareHeader(device, &block.header, sizeof block.header) !=
                MMSYSERR_NOERROR)
                return false;
        }
        feeder_ = std::thread([this] { feed(); });
        return true;
    }

private:
    struct Block {
        WAVEHDR header{};
        std::array<std::int16_t, kBlockSamples> samples{};

        bool isQueued() {
            // The system's thread writes the flags.
            return std::atomic_ref(header.dwFlags).load() & WHDR_INQUEUE;
        }
    };

    void feed() noexcept {
        SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
        QueueDepth depth;
        for (std::size_t sent = 0; !stopping_; WaitForSingleObject(blockPlayed_.get(), INFINITE)) {
            std::size_t queued = std::ranges::count_if(blocks_, &Block::isQueued);
            // Blocks come back in the order in which they were sent.
            for (; queued < depth.blocks() && !stopping_; ++queued) {
                depth.noteBlock();
                if (!send(blocks_[sent++ % kMostBlocks]))
                    return;
            }
        }
    }

    bool send(Block& block) {
        std::array<float, kBlockSamples> rendered{};
        source_.render(rendered);
        std::ranges::transform(rendered, block.samples.begin(), toSixteenBits);
        return waveOutWrite(device_.get(), &block.header, sizeof block.header) == MMSYSERR_NOERROR;
    }

    SoundSource& source_;
    KernelHandle blockPlayed_{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
    std::array<Block, kMostBlocks> blocks_;
    Owned<HWAVEOUT, waveOutClose> device_;
    std::atomic<bool> stopping_ = false;
    std::thread feeder_;
};

class WaveOutput final : public SoundOutput {
public:
    std::unique_ptr<SoundStream> play(SoundSource& source) override {
        auto stream = std::make_unique<WaveOutStream>(source);
        return stream->start() ? std::move(stream) : nullptr;
    }
};

} // namespace

std::unique_ptr<SoundOutput> createSoundOutput() {
    return std::make_unique<WaveOutput>();
}

} // namespace zomi::platform::win32
