#include "platform/linux/espeak_engine.h"

#include "platform/linux/speakable.h"

#include <clocale>

#include <dlfcn.h>
#include <espeak-ng/espeak_ng.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

/// The loaded library's function of that name, with the type that its header gives it.
#define ESPEAK(function) reinterpret_cast<decltype(&::function)>(dlsym(library_, #function))

namespace zomi::platform {
namespace {

constexpr const char* kLibrary = "libespeak-ng.so.1";

// The engine does not free its last voice as it ends. No suppression can name that loss, since the
// library is gone by the time of the leak check.
#ifdef __SANITIZE_ADDRESS__
using EnginesOwnMemory = __lsan::ScopedDisabler;
#else
struct [[maybe_unused]] EnginesOwnMemory {};
#endif

/// Chosen last, so that what is lost is a dictionary of two kilobytes and not of two hundred.
constexpr const char* kSmallestVoice = "qya";

int takeSamples(short* samples, int count, espeak_EVENT* events) {
    const auto& sink = *static_cast<const EspeakEngine::SampleSink*>(events->user_data);
    return samples && !sink({samples, static_cast<std::size_t>(count)});
}

bool isLoaded() {
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_NOLOAD);
    return library && dlclose(library) == 0;
}

} // namespace

EspeakEngine::EspeakEngine() : shared_(isLoaded()), library_(dlopen(kLibrary, RTLD_NOW)) {
    if (!library_)
        return;
    if (shared_ && ESPEAK(espeak_ng_GetSampleRate)() > 0) {
        ready_ = true;
        return;
    }

    const EnginesOwnMemory unchecked;
    // The engine sets the locale of the whole process as it starts.
    const std::string hostLocale = std::setlocale(LC_CTYPE, nullptr);
    ESPEAK(espeak_ng_InitializePath)(nullptr);
    espeak_ng_ERROR_CONTEXT problem = nullptr;
    ready_ = ESPEAK(espeak_ng_Initialize)(&problem) == ENS_OK;
    ESPEAK(espeak_ng_ClearErrorContext)(&problem);
    std::setlocale(LC_CTYPE, hostLocale.c_str());
    if (ready_)
        ESPEAK(espeak_ng_InitializeOutput)(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
}

EspeakEngine::~EspeakEngine() {
    // A shared engine's thread goes on, so its code must stay loaded.
    if (!library_ || shared_)
        return;
    const EnginesOwnMemory unchecked;
    if (hasSpoken_)
        ESPEAK(espeak_ng_SetVoiceByName)(kSmallestVoice);
    if (ready_)
        ESPEAK(espeak_ng_Terminate)();
    dlclose(library_);
}

int EspeakEngine::sampleRate() const {
    return ESPEAK(espeak_ng_GetSampleRate)();
}

bool EspeakEngine::synthesize(const char* voice, const Utterance& utterance, SampleSink sink) {
    const EnginesOwnMemory unchecked;
    hasSpoken_ = true;
    if (ESPEAK(espeak_ng_SetVoiceByName)(voice) != ENS_OK)
        return false;
    const auto set = ESPEAK(espeak_ng_SetParameter);
    set(espeakRATE, utterance.speed, 0);
    set(espeakPITCH, utterance.pitch, 0);
    set(espeakVOLUME, utterance.volume, 0);
    ESPEAK(espeak_SetSynthCallback)(takeSamples);

    // Without the flags for markup and phonemes, everything is spoken as it stands.
    const std::string text = speakable(utterance.text);
    const auto speak = ESPEAK(espeak_ng_Synthesize);
    return speak(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                 &sink) == ENS_OK;
}

} // namespace zomi::platform
