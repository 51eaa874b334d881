#pragma once

#include "platform/dialogs.h"
#include "tools/voice_driver.h"

namespace zomi {

/// Speech settings files: the three scroller positions, the voice's index and the text, one to a
/// line. An operation ends at its first step that fails, and what it has applied by then stays.
class SpeechFiles {
public:
    SpeechFiles(RobotScene& scene, VoiceDriver& voice, Scrollers& scrollers, const Tables& tables,
                const Settings& settings, platform::Files& files, platform::Dialogs& dialogs)
        : scene_(scene), voice_(voice), scrollers_(scrollers), tables_(tables), settings_(settings),
          files_(files), dialogs_(dialogs) {}

    /// Replaces the file whole or not at all.
    bool WriteSpeachFile(std::string_view path);

    /// Reads the file if asked to; then focuses the text and gives the control what the scene
    /// shows.
    bool ReadSpeachFile(const std::string& path, bool readFile);

    void SaveSpeachFileDialog();
    void LoadSpeachFileDialog();

private:
    [[nodiscard]] bool applyFile(const std::string& path);
    [[nodiscard]] bool applyVoice(Long index);
    [[nodiscard]] bool SyncListScroller(Long index);
    [[nodiscard]] bool ShowVoiceName();
    std::optional<platform::FileRequest>
    request(std::string_view titleKey, std::string_view filterKey, std::string_view fileName) const;

    RobotScene& scene_;
    VoiceDriver& voice_;
    Scrollers& scrollers_;
    const Tables& tables_;
    const Settings& settings_;
    platform::Files& files_;
    platform::Dialogs& dialogs_;
};

} // namespace zomi
