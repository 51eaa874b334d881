#pragma once

#include "elements/sample_list.h"
#include "elements/text_field.h"

namespace zomi {

constexpr std::string_view kRobotPlay = "ROBOT_PLAY";
constexpr std::string_view kRobotWave = "ROBOT_WAVE";
constexpr std::string_view kRobotFx = "ROBOT_FX";
constexpr std::string_view kRobotSpeed = "ROBOT_SPEED_SCROLLER";
constexpr std::string_view kRobotTune = "ROBOT_TUNE_SCROLLER";
constexpr std::string_view kRobotVolume = "ROBOT_VOLUME_SCROLLER";
constexpr std::string_view kRobotSampleName = "ROBOT_SAMPLENAME";

/// Finds the windows and captions of the robot voice scene. What is missing gives null or false,
/// and no answer is good once the host has had control.
class RobotScene {
public:
    RobotScene(Tables& tables, Stage& stage, Painter& painter)
        : tables_(tables), stage_(stage), painter_(painter) {}

    Zm_List* voiceList() const;
    platform::TextBox* textBox() const;
    const ButtonInfo* element(std::string_view name) const { return tables_.Buttons.find(name); }

    bool focusTextBox() const;

    std::optional<std::string> caption(std::string_view elementName) const;
    bool showCaption(std::string_view elementName, std::string text);

    bool ShowVoiceSampleName(std::string_view path);

private:
    BitmapInfo* captionBitmap(std::string_view elementName) const;

    Tables& tables_;
    Stage& stage_;
    Painter& painter_;
};

} // namespace zomi
