// Modes PLIXA and TAVIK: Zomi edits the pattern; the host keeps the time and makes the sound.

#include "role.h"
#include "sequencer.h"
#include "speaker.h"
#include "wave_file.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace example {
namespace {

// The element names that select a sound family; takeValue compares them without regard to case.
constexpr std::pair<std::string_view, Family> kCategories[] = {
    {"MELLOW", Family::Mellow},
    {"BASS", Family::Bass},
    {"ACID", Family::Acid},
    {"XTRA", Family::Xtra},
};

class PatternRole final : public Role {
public:
    explicit PatternRole(Workplace workplace) : Role(std::move(workplace)) {
        patch_.equalized = true;
        std::ranges::fill(patch_.curve, Equalizer::kFlat);
    }

    void sceneOpened() override {
        note(speaker_.hasDevice() ? "Draw a pattern and press play."
                                  : "There is no sound device: patterns play silently.");
    }

    // Asks Zomi to stop its bar line and leaves the sequencer alone; that one stops when a
    // StopTaktleiste event arrives.
    void sceneClosed() override { zomi().ModulBefehl("StopTaktleiste"); }

    // The known commands are handled first, and any other event is examined as a stored value. The
    // hash gives the same name the same variation throughout a run.
    void receive(const Event& event) override {
        if (event.isCommand("StartTaktleiste"))
            start();
        else if (event.isCommand("StopTaktleiste"))
            stop();
        else if (event.isCommand("wave"))
            recordNextRun_ = true;
        else if (event.isCommand("savepreset"))
            savePreset();
        else if (event.isCommand("loadpreset"))
            loadPreset();
        else if (event.isCommand("SetzeName"))
            patch_.variation = static_cast<std::uint32_t>(std::hash<std::string>{}(event.value2));
        else
            followStoredValue(event);
    }

    void tick() override {
        speaker_.tick();
        if (!sequencer_.playing())
            return;
        // The frames already played set the clock: their quotient is the current step, and one
        // second's worth of them gives a play time of 1000 ms. The coming steps are written again
        // on each tick, so edits to the pattern are heard while it plays.
        const std::int64_t frames = sequencer_.frames();
        writeSteps(sequencer_, static_cast<int>(frames / Sequencer::kStepFrames));
        zomi().SetPlayTime(1000.0 * static_cast<double>(frames) / kSampleRate);
    }

private:
    void start() {
        // A bar line that runs is restarted, and Zomi reports its stop only after this start.
        staleStop_ = sequencer_.playing();
        zomi().SetPlayTime(0.0);
        // The first steps must be in place before the sequencer starts.
        writeSteps(sequencer_, 0);
        sequencer_.start();
        // The flag is used up here, so one "wave" command records one run.
        if (std::exchange(recordNextRun_, false))
            record();
    }

    void stop() {
        if (!std::exchange(staleStop_, false))
            sequencer_.stop();
    }

    void writeSteps(Sequencer& sequencer, int first) {
        const float volume = static_cast<float>(zomi().GetSliderValue("VOLUME")) / 100;
        // Squared for a finer range at the quiet end: a slider at 50 gives 0.25.
        patch_.volume = volume * volume;
        for (int step = first; step < first + Sequencer::kStepsAhead; ++step)
            sequencer.write(step, zomi().GetMatrixWert(step));
    }

    /// The pattern once, and one step more for its last note to die away.
    void record() {
        constexpr int kMostSteps = 64;
        constexpr std::size_t kStepSamples = std::size_t{Sequencer::kStepFrames} * kChannels;
        // A sequencer of its own renders the file as fast as it can, without disturbing the one
        // that is playing.
        Sequencer recorder(patch_);
        recorder.start();
        std::vector<float> samples;
        for (int step = 0; step <= kMostSteps; ++step) {
            writeSteps(recorder, step);
            samples.resize(samples.size() + kStepSamples);
            recorder.render(std::span(samples).last(kStepSamples));
            // Tested after rendering, so the first step below kCut is still recorded. If that is
            // step 16, the file holds 17 steps. Without such a step, the recording ends after 65.
            if (zomi().GetMatrixWert(step) < Sequencer::kCut)
                break;
        }
        const std::filesystem::path file = newRecording("pattern");
        reportRecording(file, writeWave(file, samples));
    }

    std::string presetFile() const { return inFolder("preset.txt"); }

    void savePreset() {
        zomi().SavePresets(presetFile());
        note("The preset file is " + presetFile());
    }

    void loadPreset() {
        // With the error code, a folder that cannot be read counts as having no preset instead of
        // throwing.
        if (std::error_code ignored; !std::filesystem::exists(presetFile(), ignored)) {
            note("No preset has been saved yet.");
            return;
        }
        zomi().LoadPresets(presetFile());
        note("Loaded " + presetFile());
    }

    /// Zomi reports each read and each write of a stored value. A write is followed by a read of
    /// the value that it replaces.
    void followStoredValue(const Event& event) {
        // A write names the element in befehl, a read has "get" there and the element in value1.
        // After a write of "BASS", a "get" for "BASS" right behind it carries the old value and is
        // skipped; the next one is taken again, as lastSubject_ is then "get".
        const std::string written = std::exchange(lastSubject_, event.befehl);
        if (!sameName(event.befehl, "get"))
            takeValue(event.befehl, event.value1);
        else if (!sameName(event.value1, written) && !event.value2.empty())
            takeValue(event.value1, event.value2);
    }

    void takeValue(std::string_view element, std::string_view value) {
        const bool active = value.starts_with("active");
        if (sameName(element, "ZM_EQUILIZER"))
            takeCurve(value);
        if (sameName(element, "Equalizer"))
            patch_.equalized = active;
        // Only an active category changes the family. An "inactive" report for the previous one
        // may come before or after without undoing the choice.
        for (const auto& [name, family] : kCategories)
            if (active && sameName(element, name))
                patch_.family = family;
    }

    void takeCurve(std::string_view state) {
        constexpr std::string_view kSeparator = "$%$";
        for (std::atomic<int>& band : patch_.curve) {
            int value = Equalizer::kFlat;
            // On failure from_chars leaves the value alone, so an empty or missing band is flat.
            // "7$%$$%$9" reads as 7, flat, 9 and flat for the remaining bands, before clamping.
            std::from_chars(state.data(), state.data() + state.size(), value);
            band = std::clamp(value, 0, 2 * Equalizer::kFlat);
            const std::size_t end = state.find(kSeparator);
            state.remove_prefix(end == state.npos ? state.size() : end + kSeparator.size());
        }
    }

    // The order matters: the sequencer is built from the patch, and the speaker, whose callback
    // renders from the sequencer, is destroyed before it.
    Patch patch_;
    Sequencer sequencer_{patch_};
    Speaker speaker_{[this](std::span<float> block) { sequencer_.render(block); }};
    std::string lastSubject_;
    bool staleStop_ = false;
    bool recordNextRun_ = false;
};

} // namespace

std::unique_ptr<Role> makePatternRole(Workplace workplace) {
    return std::make_unique<PatternRole>(std::move(workplace));
}

} // namespace example
