/*
 * Speaks text through SAPI, either aloud or into a wave file. A synthesizer lists the installed
 * voices once, when it is built, and an utterance names its voice by position in that list.
 * Starting one builds a fresh Speaking, which queues the text asynchronously; the caller then
 * polls takeEnding() to learn how it went. That poll is also what completes a file, so a file
 * utterance that is not polled to its end is not committed. At most one utterance lives at a time,
 * and an ending is handed out once.
 */
#include "platform/windows/com.h"
#include "platform/windows/file_access.h"
#include "platform/windows/services.h"
#include "platform/windows/wave_format.h"

#include <sapi.h>

#include <utility>

namespace zomi::platform::win32 {
namespace {

// Callers are told these ranges, and the same ones clamp what they pass: a speed of 15 is spoken
// at 10, not refused.
constexpr VoiceRanges kRanges{
    .speed = {-10, 10}, .pitch = {-10, 10}, .volume = {0, 100}, .playbackLevel = {0, 100}};

/// SPDFID_WaveFormatEx, which the toolchain declares but has in none of its libraries.
constexpr GUID kDescribedByWaveFormat{
    0xC31ADBAE, 0x527F, 0x4FF5, {0xA2, 0x30, 0xF6, 0x2B, 0xB6, 0x1F, 0xF7, 0x0C}};

Long within(Range range, Long value) {
    return std::clamp(value, range.low, range.high);
}

struct Voice {
    std::string name;
    ComPtr<ISpObjectToken> token;
};

std::vector<Voice> installedVoices() {
    const auto category = createObject<ISpObjectTokenCategory>(CLSID_SpObjectTokenCategory);
    ComPtr<IEnumSpObjectTokens> tokens;
    // Any failure here leaves the list empty, and start() then refuses every utterance.
    if (!category || FAILED(category->SetId(SPCAT_VOICES, FALSE)) ||
        FAILED(category->EnumTokens(nullptr, nullptr, &tokens)))
        return {};

    std::vector<Voice> voices;
    for (ComPtr<ISpObjectToken> token;
         tokens->Next(1, token.ReleaseAndGetAddressOf(), nullptr) == S_OK;) {
        // The string is the system's allocation, so Owned frees it once it is converted. A voice
        // without a name is skipped, so positions here may differ from those in the system's
        // enumeration.
        LPWSTR name = nullptr;
        if (SUCCEEDED(token->GetStringValue(nullptr, &name)))
            voices.push_back({fromWide(Owned<LPWSTR, CoTaskMemFree>(name).get()), token});
    }
    return voices;
}

/// The pitch can only be set by markup, so the text is escaped to stay text.
std::wstring markUp(const Utterance& utterance) {
    std::string markup =
        "<pitch absmiddle=\"" + std::to_string(within(kRanges.pitch, utterance.pitch)) + "\">";
    // Bytes of multi-byte characters are 0x80 and above; the unsigned cast keeps them from
    // counting as control characters, which turn into spaces.
    for (const char character : utterance.text) {
        if (character == '<')
            markup += "&lt;";
        else if (character == '>')
            markup += "&gt;";
        else if (character == '&')
            markup += "&amp;";
        else
            markup += static_cast<unsigned char>(character) < ' ' ? ' ' : character;
    }
    return toWide(markup + "</pitch>");
}

/// One utterance, with a speaker of its own: nothing of it can be taken for that of the next.
class Speaking {
public:
    // Purging cuts off what is still being spoken, and the voice is released before its stream is
    // closed. After a successful finish() there is nothing left to do, hence the null checks.
    ~Speaking() {
        if (speaker_)
            speaker_->Speak(nullptr, SPF_PURGEBEFORESPEAK, nullptr);
        speaker_.Reset();
        if (stream_)
            stream_->Close();
    }

    bool start(const Utterance& utterance, ISpObjectToken& voice) {
        Long volume = within(kRanges.volume, utterance.volume);
        // Only speech aloud is scaled by the playback level: volume 80 at level 50 gives 80 * 50 /
        // 100 = 40.
        if (utterance.file.empty())
            volume = volume * within(kRanges.playbackLevel, utterance.playbackLevel) / 100;
        // The order matters: directInto() uses speaker_ unchecked, and output, voice, rate and
        // volume have to be in place before the text is queued.
        return speaker_ && (utterance.file.empty() || directInto(utterance.file)) &&
               SUCCEEDED(speaker_->SetVoice(&voice)) &&
               SUCCEEDED(speaker_->SetRate(within(kRanges.speed, utterance.speed))) &&
               SUCCEEDED(speaker_->SetVolume(static_cast<USHORT>(volume))) &&
               SUCCEEDED(
                   speaker_->Speak(markUp(utterance).c_str(), SPF_ASYNC | SPF_IS_XML, nullptr));
    }

    // A timeout of zero makes this a poll, where S_FALSE means still speaking. An error counts as
    // over, so it cannot keep the caller waiting forever.
    bool isOver() { return speaker_->WaitUntilDone(0) != S_FALSE; }

    /// Completes the file; false when the utterance has failed.
    bool finish() {
        SPVOICESTATUS status{};
        if (FAILED(speaker_->GetStatus(&status, nullptr)) || FAILED(status.hrLastResult))
            return false;
        // The voice lets go of the stream first, then the stream is closed, and only a file closed
        // without error is committed. The exchange keeps the destructor from closing it again.
        speaker_.Reset();
        return !file_ || (SUCCEEDED(std::exchange(stream_, nullptr)->Close()) && file_->commit());
    }

private:
    bool directInto(std::string_view path) {
        constexpr WAVEFORMATEX kFormat = sixteenBitFormat(kSampleRate, kChannels);
        file_.emplace(path, Replacement::Writer::AnotherProgram);
        stream_ = createObject<ISpStream>(CLSID_SpStream);
        // The final FALSE forbids the voice to change the output's format, so the file keeps
        // kFormat whatever the voice itself produces.
        return file_->file() && stream_ &&
               SUCCEEDED(stream_->BindToFile(file_->handOver().c_str(), SPFM_CREATE_ALWAYS,
                                             &kDescribedByWaveFormat, &kFormat, 0)) &&
               SUCCEEDED(speaker_->SetOutput(stream_.Get(), FALSE));
    }

    std::optional<Replacement> file_;
    ComPtr<ISpStream> stream_;
    ComPtr<ISpVoice> speaker_ = createObject<ISpVoice>(CLSID_SpVoice);
};

class SapiSynthesizer final : public Synthesizer {
public:
    std::vector<std::string> voices() override {
        std::vector<std::string> names;
        for (const Voice& voice : voices_)
            names.push_back(voice.name);
        return names;
    }

    VoiceRanges ranges() override { return kRanges; }

    bool start(const Utterance& utterance) override {
        // The previous utterance is dropped without an ending, even if the new one is refused
        // below.
        speaking_.reset();
        ending_.reset();
        if (utterance.text.empty() || utterance.voice < 0 || utterance.voice >= std::ssize(voices_))
            return false;
        // Without an output device, speech aloud counts as completed at once, and the next
        // takeEnding() says so. A file needs no device.
        if (utterance.file.empty() && waveOutGetNumDevs() == 0) {
            ending_ = SpeechEnding::Completed;
            return true;
        }
        if (!speaking_.emplace().start(utterance, *voices_[utterance.voice].token.Get()))
            speaking_.reset();
        return speaking_.has_value();
    }

    // Also replaces an ending that nobody has taken yet; when idle, it reports nothing.
    void stop() override {
        if (speaking_ || ending_)
            ending_ = SpeechEnding::Stopped;
        speaking_.reset();
    }

    std::optional<SpeechEnding> takeEnding() override {
        if (speaking_ && speaking_->isOver()) {
            ending_ = speaking_->finish() ? SpeechEnding::Completed : SpeechEnding::Failed;
            speaking_.reset();
        }
        return std::exchange(ending_, std::nullopt);
    }

private:
    // Comes first so that COM is ready before installedVoices() runs and is left only after the
    // voices and the utterance are released.
    Apartment apartment_;
    std::vector<Voice> voices_ = installedVoices();
    std::optional<Speaking> speaking_;
    std::optional<SpeechEnding> ending_;
};

class SapiSpeech final : public Speech {
public:
    std::unique_ptr<Synthesizer> createSynthesizer() override {
        return std::make_unique<SapiSynthesizer>();
    }
};

} // namespace

std::unique_ptr<Speech> createSpeech() {
    return std::make_unique<SapiSpeech>();
}

} // namespace zomi::platform::win32
