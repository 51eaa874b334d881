// A libFuzzer target for each kind of file that the library reads. ZOMI_FUZZ_FILE names the kind;
// without it the program lists the kinds. The input takes the place of that file in a sound
// application, which is then started and used. ZOMI_FUZZ_CORPUS names a folder that is given the
// sound file as a first input.

#include "fuzz/sandbox.h"
#include "harness/rig.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace zomi::test {
namespace {

// The kind is the name to choose it by, the mode selects the application that is written, and the
// file, relative to its folder, is what the input replaces. Trial also goes by the ending and the
// folder of that path.
struct Target {
    std::string_view kind;
    std::string_view mode;
    std::string_view file;
};

constexpr Target kTargets[] = {
    {"application-xml", "PLIXA", "xml/app1280.xml"},
    {"pattern-scene-xml", "PLIXA", "xml/scene.xml"},
    {"scratch-scene-xml", "SCRATCH", "xml/scene.xml"},
    {"application-cache", "PLIXA", "xml/app1280.raw"},
    {"bitmap-cache", "SCRATCH", "xml/appbi1280.raw"},
    {"element-cache", "SCRATCH", "xml/appbu1280.raw"},
    {"persistence", "PLIXA", "scene.ini"},
    {"preset", "PLIXA", "song.pre"},
    {"texts", "ROBOTVOICE", "texts.txt"},
    {"list", "PLIXA", "tliste1.txt"},
    {"speech-settings", "ROBOTVOICE", "start.zmv"},
    {"flow", "SCRATCH", "take.flo"},
    {"wave", "VOCODER", "sample.wav"},
};

void useTool(Rig& rig) {
    Zomi_main& zomi = *rig.zomi;
    const std::string wave = rig.folder / "sample.wav";
    // Asks the library that has just been started, not the target, so the calls suit the mode it
    // really runs in.
    switch (rig.library->settings.mode()) {
    case Mode::Plixa:
        zomi.LoadPresets(rig.folder / "song.pre");
        zomi.StarteWave();
        for (Long step = 0; step < 3; ++step) {
            zomi.SetPlayTime(step * 110.0);
            zomi.GetMatrixWert(step);
            rig.tick();
        }
        break;
    case Mode::Scratch:
        zomi.InitScratch(wave, rig.folder / "take.flo", rig.folder / "work.flo", 50, 1000);
        zomi.ModulBefehl("playscratch", "");
        zomi.ModulBefehl("recscratch", "");
        zomi.PlayLeft(1000);
        zomi.SetPegel(500);
        zomi.SetSample("name");
        break;
    case Mode::Vocoder:
        zomi.LoadShowWave("zm_waveshow1", wave);
        zomi.LoadShowWave("zm_waveshow2", wave);
        zomi.ModulBefehl("savevocoder", "");
        break;
    default:
        zomi.InitRobotVoice();
        zomi.ModulBefehl("savevoicefile", "");
    }
}

void dragEverything(Rig& rig) {
    // The number of buttons can come from the input, so the limit keeps a single run short.
    for (Long index = 1; index <= std::min(rig.library->tables.Buttons.count(), 64); ++index) {
        // A drag can close the scene, and its buttons with it, so this is asked before each
        // lookup.
        if (!rig.library->hasOpenScene())
            return;
        const Rect area = rig.library->tables.Buttons.find(index)->rect();
        const Point middle{saturate((area.left + area.right()) / 2),
                           saturate((area.top + area.bottom()) / 2)};
        rig.moveTo(middle);
        rig.press(middle);
        // Added in the wider type, because the middle may already lie at the largest coordinate.
        rig.moveTo({area.left, saturate(Wide{middle.y} + 3)});
        rig.tick(300);
        rig.release();
    }
}

// Builds a working application once and keeps its files. Each run puts them back, exchanges one
// for the input, and then starts, uses and ends the application.
class Trial {
public:
    explicit Trial(const Target& target) : target_(target) {
        writeApplication(rig_.folder, target.mode, elementsFor(target.mode));
        rig_.folder.write("sample.wav", sawtoothWave(20));
        // The library reads its files from memory, so what was written to the folder on disk is
        // copied there under the same paths.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(rig_.folder.path()))
            if (entry.is_regular_file())
                files_.content[entry.path()].bytes =
                    rig_.folder.read(entry.path().lexically_relative(rig_.folder.path()).string());

        // One complete session, so that the files written while starting, saving and ending exist
        // too. The copy is taken only after the end for the same reason.
        rig_.start();
        rig_.zomi->SavePresets(rig_.folder / "song.pre");
        rig_.zomi->ZomiEnd();
        sound_ = files_.content;
        // Or the caches would be read in place of the description.
        if (target.file.ends_with(".xml"))
            std::erase_if(sound_, [](const auto& file) { return file.first.ends_with(".raw"); });
    }

    // Throws if the session left no such file, so a target with a wrong path is noticed before
    // fuzzing begins.
    const std::string& soundInput() { return sound_.at(rig_.folder / target_.file).bytes; }

    void run(std::string_view input) {
        // Drops whatever the run before has written, so that the result depends on this input
        // alone.
        files_.content = sound_;
        files_.content[rig_.folder / target_.file].bytes = input;
        // Only the file service is replaced by memory; waves are still read from the disk and need
        // the input there.
        if (target_.file.ends_with(".wav"))
            rig_.folder.write(target_.file, input);

        rig_.restart();
        rig_.start();
        useTool(rig_);
        if (target_.file.starts_with("xml/"))
            dragEverything(rig_);
        rig_.zomi->ZomiEnd();
        rig_.forget();
    }

private:
    static platform::Platform sandbox() {
        platform::Platform services = withBriefWaves();
        services.files = std::make_unique<MemoryFiles>();
        return services;
    }

    const Target& target_;
    Rig rig_{sandbox()};
    // The cast holds because sandbox() puts a MemoryFiles in that place. Being bound to rig_, it
    // has to be declared after it.
    MemoryFiles& files_ = static_cast<MemoryFiles&>(rig_.files);
    std::map<std::string, MemoryFiles::File> sound_;
};

// Filled by the initialisation and then used for every input, since building the application anew
// each time would be slow.
std::optional<Trial> trial;

} // namespace
} // namespace zomi::test

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace zomi::test;
    const char* kind = std::getenv("ZOMI_FUZZ_FILE");
    for (const Target& target : kTargets) {
        if (!kind)
            std::puts(std::string(target.kind).c_str());
        else if (target.kind == kind)
            trial.emplace(target);
    }
    // A name that matches no target is a failure, while no name at all has listed the kinds and is
    // a success.
    if (!trial)
        std::exit(kind ? EXIT_FAILURE : EXIT_SUCCESS);
    if (const char* corpus = std::getenv("ZOMI_FUZZ_CORPUS"))
        std::ofstream(std::filesystem::path(corpus) / "sound", std::ios::binary)
            << trial->soundInput();
    return 0;
}

// The data has no terminating zero, so it is passed on with its size.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zomi::test::trial->run({reinterpret_cast<const char*>(data), size});
    return 0;
}
