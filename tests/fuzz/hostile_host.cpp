// hostile_host FIRST_SEED STEPS
//
// Calls every operation and command word in random order with extreme arguments, mixed with the
// user's input, and calls back from inside events and modal boxes. Each episode has a seed of its
// own, which also chooses the mode; a failure prints it, and that seed alone replays the failure.

#include "fuzz/sandbox.h"
#include "harness/rig.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <random>

#include <unistd.h>

namespace zomi::test {
namespace {

using platform::WindowEvents;

// Main moves to the next seed after this many steps and prints the same number in the replay line,
// so the replay runs exactly one episode.
constexpr int kEpisodeSteps = 1000;

// Indexed by the seed's remainder, so neighbouring seeds cover different modes: with six entries,
// seed 7 takes index 1, TAVIK. Adding or moving an entry changes what an old seed replays.
constexpr const char* kModes[] = {"PLIXA", "TAVIK", "SCRATCH", "KESTAL", "VOCODER", "ROBOTVOICE"};

// Picked by index from the random stream, so adding, removing or reordering words changes the
// course of every known seed.
const std::vector<std::string> kWords = split(
    "activatebutton deactivatebutton pushbutton pushactivebutton resetbutton close minimize "
    "movewindow meldung invisible visible increaseScroller decreaseScroller SetScrollerToValue "
    "increaseScrollerhead decreaseScrollerhead scrollerchanged wave loadpreset resetMatrix "
    "StartTaktleiste StopTaktleiste SetViewMatrix SetActiveMatrix eqsliderchange SetEQPreset "
    "GetEQPersistenz FillList Listclick Listdblclick mixname livescratchkey livescratch "
    "livescratchtable recscratch recscratchkey playscratch savescratch changecursor setturntable_r "
    "setturntable_l speak savespeak openfxscene loadvoicefile savevoicefile playvocoder "
    "loopvocoder "
    "savevocoder stopvocoder setvocodervolume setvocodertone setvocodercontour xpos ypos dropname "
    "drop ZomiKeyCode",
    " ");

// Besides plausible names and numbers there are torn separators, a long list in the "$%$" form
// and, at the end, two bytes that can't occur in UTF-8.
const std::vector<std::string> kValues =
    split("|1|2|3|4|u1|u2|fake|mellow|bass|acid|zm_scratch|active|$%$|%&%|#°_#%°_%|nan|ä.mix|"
          "-9$%$1e9$%$x$%$3$%$4$%$5$%$6$%$7$%$8$%$9$%$ZM_EQUILIZER|\xFF\xFE",
          "|");

// The sample stands here twice to double its share to 2 in 10. Several names are the ones startUp
// opens, so random calls can hit files that are already in use.
constexpr const char* kFiles[] = {"sample.wav", "sample.wav", "take.flo",    "work.flo",
                                  "start.zmv",  "song.pre",   "carrier.wav", "savetemp.wav",
                                  "xml",        "no/where"};

/// Elements of the kinds that the usual scenes lack, one of which runs itself.
std::string oddElements() {
    // The two words and the two values of the command are joined by the same mark, and both values
    // name SELF, so the element is the target of its own command.
    return element("SELF", "SUBTYP='onoffpush' PERSISTENT='presetSpecial'", {0, 285, 30, 15},
                   command("activatebutton%&%pushactivebutton", "SELF%&%SELF")) +
           element("HOVER", "SUBTYP='onrolloveroffrollover' QUICKTIP='T_TIP' PERSISTENT='Preset'",
                   {30, 285, 30, 15}, command("movewindow")) +
           element("SLIDE", "SUBTYP='slider' PERSISTENT='Preset'", {60, 285, 100, 15},
                   "<VALUES ORIENTATION='horizontal' MAX='9' POINTERMAX='99' POINTERWIDTH='99'/>") +
           element("STUCK", "SUBTYP='turn' PERSISTENT='Preset'", {160, 285, 30, 15},
                   "<VALUES MAX='1'/>");
}

// One random run against one library. Every choice draws from random_, so adding, dropping or
// reordering a draw changes what follows for every seed. Each step makes one call or input;
// callbacks and modal boxes lead to interfere, which may start a further step inside the running
// one.
class Episode {
public:
    // By now the rig has already built its library. The settings below draw from the same stream
    // as the steps, ahead of them.
    explicit Episode(unsigned seed) : random_(seed) {
        // Where the names that are no paths end up, when they are taken for one.
        std::filesystem::current_path(rig_.folder.path());
        const char* mode = kModes[seed % std::size(kModes)];
        rig_.desktop.hasDisplay = !oneIn(20);
        rig_.sound.hasDevice = !oneIn(5);
        // The high start lies 4096 below 2^32. Ticks add about 150 on average, so a 32-bit
        // millisecond count runs over its end after some 27 of them.
        rig_.clock.time = oneIn(4) ? 0xFFFFF000 : 1;
        writeApplication(rig_.folder, mode, elementsFor(mode) + oddElements());
        // Runs inside the dialog call, before the box returns its choice, so the library can be
        // changed while it waits for an answer.
        rig_.dialogs.meanwhile = [this] { interfere(); };
        // The episode works with counted instances from create(). After this the rig's own start
        // and tick must not be used, since they go through the pointer that is emptied here.
        rig_.zomi.reset();
        if (oneIn(10))
            rig_.library->trace.switchOn([](std::string_view) {});
    }

    // Raising the depth first makes interfere return at once, so events sent during the teardown
    // start no more steps. The instance made for handOver is held just until that statement ends,
    // unless it is retained meanwhile.
    ~Episode() {
        depth_ = kDeepest;
        current_.reset();
        rig_.library->events.handOver(nullptr, create()->zomi);
        // The working directory belongs to the process, so it must leave the rig's folder before
        // rig_ is destroyed, which happens after this body.
        std::filesystem::current_path(std::filesystem::temp_directory_path());
    }

    void step() {
        // The local copy keeps the instance alive to the end of the step, because a nested step
        // may empty current_ while a call on zomi is still running.
        const std::shared_ptr<Instance> instance = current_ ? current_ : (current_ = create());
        Zomi_main& zomi = instance->zomi;
        // Or most of the episode would be spent with nothing open and nobody listening.
        if (!rig_.library->scenes.hasOpenScene() && oneIn(5))
            return startUp(zomi);
        // Also reaches instances that never went through startUp, which turns the events on
        // itself.
        if (oneIn(8))
            zomi.sendEvents = true;

        // The shares are 20 ticks, 30 window inputs, 22 command words, 26 operations and 2
        // disruptions in a hundred. Disruptions are rare because they tend to end what the other
        // steps have built up.
        const int choice = below(100);
        if (choice < 20)
            tick(zomi);
        else if (choice < 50)
            useWindow();
        else if (choice < 72)
            zomi.ModulBefehl(pick(kWords), text());
        else if (choice < 98)
            callOperation(zomi);
        else
            disrupt(zomi);
    }

private:
    // The outermost step runs at depth 0, so up to four more can be nested in it. This bounds the
    // recursion through callbacks.
    static constexpr int kDeepest = 4;

    /// Counted like the object that the binary interface hands out.
    struct Instance final : HostConnection, std::enable_shared_from_this<Instance> {
        explicit Instance(Episode& owner) : episode(owner), zomi(*owner.rig_.library, *this) {}

        // The instance holds shared pointers to itself, so it outlives the episode's own pointer
        // until each retain has its release. It must be owned by a shared pointer already, which
        // create() sees to.
        void retain() override { references.push_back(shared_from_this()); }

        // Needs an earlier retain, as back() on an empty vector is undefined. The pointer moves to
        // a local first: if it is the last one, the instance dies when the function returns, not
        // in the middle of pop_back on its own vector.
        void release() override {
            const auto last = std::move(references.back());
            references.pop_back();
        }

        // The triple comes by reference, so a value overwritten here is what the library finds
        // after the event. Interfering comes last and may run whole steps before the sender goes
        // on.
        void CommandEvent(Triple& triple) override {
            if (episode.oneIn(40))
                (episode.oneIn(2) ? triple.value1 : triple.value2) = episode.text();
            episode.interfere();
        }

        // The order of these members matters: zomi is destroyed first, so callbacks from its
        // destructor still find the references and the episode.
        Episode& episode;
        std::vector<std::shared_ptr<Instance>> references;
        Zomi_main zomi;
    };

    struct Form final : HostForm {
        explicit Form(Episode& owner) : episode(owner) {}
        void eventfunction(Triple&) override { episode.interfere(); }

        Episode& episode;
    };

    // Gives 0 to limit - 1. The limit must not be 0, which is why anyElement asks for one more
    // than the count and useWindow returns early without windows.
    int below(std::size_t limit) { return static_cast<int>(random_() % limit); }
    bool oneIn(int chances) { return below(chances) == 0; }

    // Returns a copy, so the result stays valid when the choices are a temporary array. The
    // choices must not be empty.
    template <typename Choices>
    std::ranges::range_value_t<Choices> pick(const Choices& choices) {
        return *(std::begin(choices) + below(std::size(choices)));
    }

    // A third of the numbers come from the extremes, with both ends of the range; -kMost - 1
    // reaches the lowest value without overflow. The others run from -20 to 379, near usual sizes
    // and positions.
    Long number() {
        constexpr Long kMost = std::numeric_limits<Long>::max();
        return oneIn(3) ? pick(std::array{0, -1, 1, 1000, kMost, -kMost - 1}) : below(400) - 20;
    }

    // The usual values are whole numbers up to 7999 or fractions below 1: a draw of 6000 gives
    // 6000.0 or 0.75. One in six is not a number, infinite, hugely negative or zero.
    double real() {
        using Limits = std::numeric_limits<double>;
        return oneIn(6) ? pick(std::array{Limits::quiet_NaN(), Limits::infinity(), -1e300, 0.0})
                        : below(8000) / (oneIn(2) ? 1.0 : 8000.0);
    }

    // May return null, and callers must check. The added 1 keeps the draw defined for an empty
    // table and lets a number turn up that no element has.
    const ButtonInfo* anyElement() {
        auto& elements = rig_.library->tables.Buttons;
        return elements.find(below(elements.count() + 1));
    }

    std::string path() { return rig_.folder / pick(kFiles); }

    // All eight candidates are made before one is picked, so unused ones advance the random stream
    // too. The element's name holds two of the eight places; the last one joins name and number,
    // such as "SELF$%$12".
    std::string text() {
        const ButtonInfo* found = anyElement();
        const std::string name = found ? found->Name : "nobody";
        return pick(std::array{name, name, pick(kValues), pick(kValues), path(), pick(kWords),
                               std::to_string(number()), name + "$%$" + std::to_string(number())});
    }

    // Doesn't touch current_, so the caller decides whether the instance stays. SetPath waits
    // until the shared pointer exists, because retain() would throw before that.
    std::shared_ptr<Instance> create() {
        auto instance = std::make_shared<Instance>(*this);
        instance->zomi.SetPath(rig_.folder.path());
        return instance;
    }

    // At the deepest level it returns without drawing. Otherwise 1 callback in 25 acts, and a
    // third of those disrupt directly, far more often than the 2 in 100 of a plain step. Without a
    // current instance it takes a step, which creates one.
    void interfere() {
        if (depth_ >= kDeepest || !oneIn(25))
            return;
        ++depth_;
        if (const auto instance = current_; instance && oneIn(3))
            disrupt(instance->zomi);
        else
            step();
        --depth_;
    }

    // Events are on before ZomiStart, so whatever it sends can already set off nested steps. The
    // scratch, wave and voice calls follow in every mode, whether or not the mode has a use for
    // them.
    void startUp(Zomi_main& zomi) {
        zomi.ZomiInit("");
        zomi.InstanzÜbergabe(&zomi);
        zomi.sendEvents = true;
        zomi.ZomiStart();
        zomi.InitScratch(rig_.folder / "sample.wav", rig_.folder / "take.flo",
                         rig_.folder / "work.flo", 50, 1000);
        zomi.LoadShowWave("zm_waveshow1", rig_.folder / "sample.wav");
        zomi.LoadShowWave("zm_waveshow2", rig_.folder / "sample.wav");
        zomi.InitRobotVoice();
    }

    // The faked time, pointer, keys and speech ending are set before ZomiLoop, so that the pass
    // can find them all changed at once. The time usually advances by 0 to 299, and once in 200
    // ticks by any 32-bit amount.
    void tick(Zomi_main& zomi) {
        rig_.clock.time += oneIn(200) ? random_() : below(300);
        rig_.desktop.nudgePointer({below(101) - 50, 0});
        if (oneIn(100))
            rig_.desktop.pressedKeys.insert(oneIn(2) ? platform::FunctionKey::F1
                                                     : platform::FunctionKey::F2);
        if (oneIn(10))
            rig_.speech.end(oneIn(4) ? platform::SpeechEnding::Failed
                                     : platform::SpeechEnding::Completed);
        zomi.ZomiLoop();
        // The negated comparison also catches samples that are not a number, which "> 1" would let
        // through. The abort ends in reportSeed.
        for (const float sample : rig_.sound.pull(64))
            if (!(std::abs(sample) <= 1))
                std::abort();
    }

    // Presses, moves and releases are picked independently, so a release may come without a press
    // and a press may never be released.
    void useWindow() {
        if (rig_.desktop.windows.all.empty())
            return;
        FakeWindow& window = oneIn(3) ? *pick(rig_.desktop.windows.all) : rig_.frame();
        // A random and perhaps extreme place is drawn first. In three of four cases a found
        // element replaces it with a point inside itself: Left 30 and Width 30 give 30 to 59.
        Point place{number(), number()};
        if (const ButtonInfo* aim = anyElement(); aim && !oneIn(4))
            place = {aim->Left + below(aim->Width), aim->Top + below(aim->Height)};
        // The selection ranges from -1, which is no entry's index, to the last entry: three
        // entries give -1 to 2, and an empty list gives -1.
        if (auto* list = dynamic_cast<FakeListBox*>(&window); list && oneIn(2)) {
            list->selected = below(list->entries.size() + 1) - 1;
            return window.send(oneIn(2) ? &WindowEvents::selectionChanged
                                        : &WindowEvents::doubleClicked);
        }
        if (oneIn(6))
            window.send(
                &WindowEvents::keyDown,
                platform::KeyStroke{pick(std::array{27, 49, 50, 65, 82, 83, 107, 115}), below(8)});
        else if (oneIn(12))
            window.send(&WindowEvents::focused);
        else
            window.send(pick(std::array{&WindowEvents::pressed, &WindowEvents::moved,
                                        &WindowEvents::released}),
                        platform::PointerEvent{place, oneIn(2)});
    }

    /// What takes the ground from under the library's feet.
    void disrupt(Zomi_main& zomi) {
        // Each of the eight outcomes is equally likely; the default is just the draw of 7. Through
        // interfere, these calls also come while the library is still inside an event or a modal
        // box.
        switch (below(8)) {
        case 0:
            return zomi.ZomiEnd();
        case 1:
            return zomi.ZomiStart();
        case 2:
            return zomi.ZomiInit(oneIn(4) ? path() : "");
        case 3:
            return zomi.LoadPresets(path());
        case 4:
            // The new instance is held just for this statement. After it, the instance lives on
            // only if it was retained.
            return zomi.InstanzÜbergabe(oneIn(3) ? nullptr : &create()->zomi);
        case 5:
            return zomi.SetComForm(oneIn(2) ? nullptr : std::make_shared<Form>(*this));
        case 6:
            // Through a local, since the last release may come back here.
            static_cast<void>(std::shared_ptr(std::move(current_)));
            return;
        default:
            zomi.ZomiEnd();
            return startUp(zomi);
        }
    }

    // Chooses by the parameter's type without const and reference, so "const std::string&" gets a
    // string too. Types other than string, double and bool get a number, which must convert to
    // them.
    template <typename Argument>
    auto invent() {
        using Plain = std::remove_cvref_t<Argument>;
        if constexpr (std::is_same_v<Plain, std::string>)
            return oneIn(2) ? path() : text();
        else if constexpr (std::is_same_v<Plain, double>)
            return real();
        else if constexpr (std::is_same_v<Plain, bool>)
            return oneIn(2);
        else
            return number();
    }

    // Takes the argument types from the member pointer, so a new operation needs no more than its
    // name in callOperation. The braces draw the arguments from left to right, and the tuple keeps
    // them as variables, so that parameters taken by non-const reference can bind.
    template <typename Result, typename... Arguments>
    void call(Zomi_main& zomi, Result (Zomi_main::*operation)(Arguments...)) {
        std::tuple arguments{invent<Arguments>()...};
        std::apply([&](auto&... each) { (zomi.*operation)(each...); }, arguments);
    }

    // The operations differ in type and can't share an array, so the fold walks through them and
    // counts down. A draw of 2 is 0 at the third, which is called; after that the counter is
    // negative and matches no other.
    void callOneOf(Zomi_main& zomi, auto... operations) {
        int skipped = below(sizeof...(operations));
        ((skipped-- == 0 ? call(zomi, operations) : void()), ...);
    }

    void callOperation(Zomi_main& zomi) {
        using Z = Zomi_main;
        // An operation named more than once gets a larger share, as SetPlayTime does with three
        // entries.
        callOneOf(zomi, &Z::SetZomiWindow, &Z::FormVisible, &Z::Version, &Z::SpeedTest, &Z::GetHwnd,
                  &Z::GetSizeX, &Z::GetSizeY, &Z::ShowQuickTips, &Z::MausUhr, &Z::MausZeiger,
                  &Z::NullCursor, &Z::SetMouseVisible, &Z::ModulBefehl, &Z::EventAuslösen,
                  &Z::KeyEvent, &Z::SetPlayTime, &Z::SetPlayTime, &Z::SetPlayTime,
                  &Z::GetMatrixWert, &Z::SetzeVolumen, &Z::StarteWave, &Z::SetTavikSample,
                  &Z::SavePresets, &Z::LoadPresets, &Z::GetSliderValue, &Z::InitScratch,
                  &Z::CloseScratchRestart, &Z::SetFlowFile, &Z::SetTempFile, &Z::SetSaveFile,
                  &Z::SetFadenPos, &Z::PaintScratch, &Z::ScratchStart, &Z::ScratchStop,
                  &Z::SetSpeed, &Z::SetPitchSpeed, &Z::PlayLeft, &Z::StopLeft, &Z::StartRight,
                  &Z::StopRight, &Z::SetLeft, &Z::SetRight, &Z::GetFaderValueL, &Z::GetFaderValueR,
                  &Z::SetFader, &Z::GetVolume, &Z::SetVolume, &Z::GetMouseScratchSpeed,
                  &Z::SetScratchMouseSpeed, &Z::SetSample, &Z::SetPegel, &Z::LoadShowWave,
                  &Z::SetVocoderSampleName, &Z::StopVocoderPlay, &Z::InitRobotVoice,
                  &Z::LoadSpeachFile, &Z::SaveSpeachFile, &Z::SetVoiceSampleName);
        // Set after the call, so it answers the boxes of later steps. A third of the time it is
        // empty, as if the user had cancelled.
        rig_.dialogs.choice = oneIn(3) ? std::nullopt : std::optional(path());
    }

    std::mt19937 random_;
    int depth_ = 0;
    Rig rig_{withBriefWaves()};
    // Declared after rig_ so that it is destroyed before the library that its instance refers to.
    std::shared_ptr<Instance> current_;
};

// Filled before each episode, since a signal handler gets nothing but the signal's number and
// should not format text itself.
char failureLine[80];

// Restores the default action and raises the signal again, so the process still dies of it and the
// caller sees a failure.
void reportSeed(int signal) {
    std::fputs(failureLine, stderr);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace
} // namespace zomi::test

// So that a sanitizer's finding goes through the handler that prints the seed.

extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    // Without this AddressSanitizer exits by itself, and no SIGABRT would reach reportSeed.
    return "abort_on_error=1";
}

// The stack trace has to be asked for, as UndefinedBehaviorSanitizer prints none by default.
extern "C" [[gnu::visibility("default")]] const char* __ubsan_default_options() {
    return "abort_on_error=1:print_stacktrace=1";
}

int main(int argc, char** argv) {
    using namespace zomi::test;
    // The count is tested first, so a missing argument is never read. A wrong count and text that
    // gives no number both end in the usage line.
    const auto firstSeed = argc == 3 ? zomi::toLong(argv[1]) : std::nullopt;
    const auto steps = argc == 3 ? zomi::toLong(argv[2]) : std::nullopt;
    if (!firstSeed || !steps) {
        std::fputs("usage: hostile_host FIRST_SEED STEPS\n", stderr);
        return 2;
    }

    std::signal(SIGABRT, reportSeed);
    // The alarm set for each episode arrives here, so a hang names its seed just like a crash.
    std::signal(SIGALRM, reportSeed);
    // Whole episodes are run, so the steps are rounded up: 2500 steps from seed 10 run seeds 10,
    // 11 and 12 with 1000 steps each.
    for (int done = 0; done < *steps; done += kEpisodeSteps) {
        const int seed = *firstSeed + done / kEpisodeSteps;
        // Must come before the episode is built, so that a failure in its constructor is reported
        // with the right seed.
        std::snprintf(failureLine, sizeof failureLine, "replay with: hostile_host %d %d\n", seed,
                      kEpisodeSteps);
        // A new alarm replaces the one before, so the 240 seconds count for each episode and not
        // for the whole run.
        alarm(240);
        Episode episode(seed);
        for (int i = 0; i < kEpisodeSteps; ++i)
            episode.step();
    }
    std::printf("%d steps from seed %d survived\n", *steps, *firstSeed);
}
