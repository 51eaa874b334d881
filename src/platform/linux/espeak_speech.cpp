/*
 * Speaks utterances with the eSpeak engine on a worker thread, either into a wave file or to the
 * sound output. start() ends the speech before it and launches the worker, and the engine there
 * hands blocks of samples to a sink, whose false answer breaks the speech off. The worker and its
 * owner share the flags at the end of the synthesizer: stop() raises stopping_, which the sinks
 * look at, and takeEnding() is polled for the outcome, which it gives once for each successful
 * start().
 */
#include "base/guard.h"
#include "platform/linux/espeak_engine.h"
#include "platform/linux/services.h"
#include "platform/linux/speech_queue.h"

#include <algorithm>
#include <thread>

namespace zomi::platform {
namespace {

using namespace std::chrono_literals;

struct Voice {
    const char* name;
    const char* identifier;
};

constexpr Voice kVoices[] = {
    {"Robot (English)", "en-us+klatt2"},
    {"Android (English)", "en+klatt4"},
    {"Man (English)", "en+m3"},
    {"Woman (English)", "en-us+f3"},
    {"Grandfather (English)", "en+croak"},
    {"Giant (English)", "en-us+Storm"},
    {"Roboter (Deutsch)", "de+klatt2"},
    {"Mann (Deutsch)", "de"},
    {"Frau (Deutsch)", "de+f2"},
    {"Homme (Français)", "fr"},
    {"Mujer (Español)", "es+f4"},
    {"Uomo (Italiano)", "it+m7"},
};

constexpr VoiceRanges kRanges{
    .speed = {80, 260}, .pitch = {0, 99}, .volume = {0, 100}, .playbackLevel = {70, 100}};

class EspeakSynthesizer final : public Synthesizer {
public:
    // The worker uses the engine and the flags, so it has to be joined before they are destroyed.
    ~EspeakSynthesizer() override { stop(); }

    std::vector<std::string> voices() override {
        std::vector<std::string> names;
        if (engine_.isReady())
            for (const Voice& voice : kVoices)
                names.emplace_back(voice.name);
        return names;
    }

    VoiceRanges ranges() override { return kRanges; }

    bool start(const Utterance& utterance) override {
        stop();
        // The check of the voice here is what lets synthesize() index kVoices without one of its
        // own.
        owesEnding_ = engine_.isReady() && !utterance.text.empty() && utterance.voice >= 0 &&
                      utterance.voice < std::ssize(kVoices);
        if (!owesEnding_)
            return false;
        // Cleared only after stop() has joined the old worker, which would otherwise miss its
        // order to stop.
        stopping_ = finished_ = false;
        worker_ = std::thread([this, utterance] {
            completed_ = false;
            guarded(
                [&] { completed_ = utterance.file.empty() ? play(utterance) : render(utterance); });
            // Comes last: completed_ is not atomic, and takeEnding() reads it only after it has
            // seen finished_ set.
            finished_ = true;
        });
        return true;
    }

    void stop() override {
        stopping_ = true;
        if (worker_.joinable())
            worker_.join();
    }

    std::optional<SpeechEnding> takeEnding() override {
        if (!owesEnding_ || !finished_)
            return std::nullopt;
        owesEnding_ = false;
        // stop() has joined the worker already. Speech that was stopped after its end, but before
        // this call, counts as stopped too.
        if (stopping_)
            return SpeechEnding::Stopped;
        worker_.join();
        return completed_ ? SpeechEnding::Completed : SpeechEnding::Failed;
    }

private:
    bool synthesize(Utterance utterance, EspeakEngine::SampleSink sink) {
        const auto limit = [](Long& value, Range range) {
            value = std::clamp(value, range.low, range.high);
        };
        limit(utterance.speed, kRanges.speed);
        limit(utterance.pitch, kRanges.pitch);
        limit(utterance.volume, kRanges.volume);
        return engine_.synthesize(kVoices[utterance.voice].identifier, utterance, std::move(sink));
    }

    bool render(const Utterance& utterance) {
        const auto writer = createWaveFiles()->create(utterance.file, engine_.sampleRate(), 1);
        std::int64_t room = WaveFiles::kMostSamples;
        const auto write = [&](std::span<const std::int16_t> samples) {
            // With room for 100 samples, a block of 150 leaves -50: the block is not written, the
            // speech ends, and the negative rest keeps render() from committing the file.
            room -= std::ssize(samples);
            return !stopping_ && room >= 0 && writer->append(samples);
        };
        return writer && synthesize(utterance, write) && !stopping_ && room >= 0 &&
               writer->commit();
    }

    bool play(const Utterance& utterance) {
        const float level = static_cast<float>(std::clamp(utterance.playbackLevel, 0, 100)) / 100;
        SpeechQueue queue(engine_.sampleRate(), level);
        const auto stream = createSoundOutput()->play(queue);

        // Gives up on a device that takes nothing for two seconds.
        const auto waitUntil = [this](auto done) {
            // The count starts anew with each call, so it limits the wait for one block and not
            // the length of the speech.
            for (int waited = 0; !done(); ++waited) {
                if (stopping_ || waited > 1000)
                    return false;
                std::this_thread::sleep_for(2ms);
            }
            return !stopping_;
        };
        const auto enqueue = [&](std::span<const std::int16_t> samples) {
            // The queue may take a part only. If it takes 600 samples of 1000, the other 400 are
            // offered again after the pause.
            return waitUntil(
                [&] { return (samples = samples.subspan(queue.push(samples))).empty(); });
        };
        // Silence behind the speech pushes its end through the device's buffers.
        const std::array<std::int16_t, 2048> silence{};
        return stream && synthesize(utterance, enqueue) && enqueue(silence) &&
               waitUntil([&] { return queue.empty(); });
    }

    EspeakEngine engine_;
    std::thread worker_;
    std::atomic<bool> stopping_ = false;
    std::atomic<bool> finished_ = false;
    bool completed_ = false;
    bool owesEnding_ = false;
};

class EspeakSpeech final : public Speech {
public:
    std::unique_ptr<Synthesizer> createSynthesizer() override {
        return std::make_unique<EspeakSynthesizer>();
    }
};

} // namespace

std::unique_ptr<Speech> createSpeech() {
    return std::make_unique<EspeakSpeech>();
}

} // namespace zomi::platform
