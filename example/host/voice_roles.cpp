// Modes VOCODER and ROBOTVOICE: Zomi makes the sound itself; the host hands files in and takes
// them.

#include "drop_target.h"
#include "role.h"

namespace example {
namespace {

class VocoderRole final : public Role {
public:
    using Role::Role;

    void sceneOpened() override {
        load("ZM_WAVESHOW1", "VOCODER_SAMPLENAME1", inFolder("carrier.wav"));
        load("ZM_WAVESHOW2", "VOCODER_SAMPLENAME2", inFolder("modulator.wav"));
        note("Press play to hear the carrier speak.");
    }

    void sceneClosed() override { zomi().StopVocoderPlay(); }

    void receive(const Event& event) override {
        // The word comes twice: when the key is pressed, and with the path of the finished wave.
        if (event.isCommand("savevocoder") && !event.value2.empty())
            keep(event.value2, "vocoder");
    }

    void drop(const Drop& drop) override {
        // Zomi takes UTF-8, which a file's name need not be.
        try {
            handOver(drop);
        } catch (const std::filesystem::filesystem_error&) {
            note("The name of that file is not valid text.");
        }
    }

private:
    void handOver(const Drop& drop) {
        zomi().ModulBefehl("xpos", std::to_string(drop.x));
        zomi().ModulBefehl("ypos", std::to_string(drop.y));
        zomi().ModulBefehl("dropname", drop.file.filename().string());
        zomi().ModulBefehl("drop", drop.file.string());
    }

    void load(const char* display, const char* caption, const std::string& wave) {
        zomi().LoadShowWave(display, wave);
        zomi().SetVocoderSampleName(caption, wave);
    }
};

class RobotVoiceRole final : public Role {
public:
    using Role::Role;

    void sceneOpened() override {
        zomi().InitRobotVoice();
        note("Type a sentence and press speak. A selection is spoken alone.");
    }

    void receive(const Event& event) override {
        if ((event.isCommand("savespeak") || event.isCommand("fxsave")) && !event.value2.empty())
            keep(event.value2, "voice");
    }

    /// InitRobotVoice reads this file.
    void finish() override { zomi().SaveSpeachFile(inFolder("start.zmv")); }
};

} // namespace

std::unique_ptr<Role> makeVocoderRole(Workplace workplace) {
    return std::make_unique<VocoderRole>(std::move(workplace));
}

std::unique_ptr<Role> makeRobotVoiceRole(Workplace workplace) {
    return std::make_unique<RobotVoiceRole>(std::move(workplace));
}

} // namespace example
