#pragma once

#include "elements/switches.h"
#include "platform/clock.h"

namespace zomi {

constexpr std::string_view kLeftTable = "TURNTABLECENTER_L";
constexpr std::string_view kRightTable = "TURNTABLECENTER_R";
constexpr std::string_view kLeftArm = "table_arm_L";
constexpr std::string_view kRightArm = "table_arm_R";

/// The two turntables and their arms. The left one turns by itself; the right one is turned by the
/// scratching or by the host.
class Turntables {
public:
    Turntables(Tables& tables, WorkLists& work, Switches& switches, Commands& commands,
               platform::Clock& clock)
        : tables_(tables), work_(work), switches_(switches), commands_(commands), clock_(clock) {}

    /// The angle is reduced to an even one within a turn, written back and sent as a command.
    void SetTableAngle_L(Long& angle) { sendAngle("setturntable_l", angle); }
    void SetTableAngle_R(Long& angle) { sendAngle("setturntable_r", angle); }

    void TableArmOn_L() { switches_.SetButtonState(kLeftArm, kActive); }
    void TableArmOn_R() { switches_.SetButtonState(kRightArm, kActive); }
    void TableArmOff_L() { switches_.SetButtonState(kLeftArm, kPassive); }
    void TableArmOff_R() { switches_.SetButtonState(kRightArm, kPassive); }

    /// A speed that was set before stays in force.
    void TurnTableStart_L(Long speed);
    void TurnTableStop_L();

    /// A turning table goes on from its present angle, and takes only speeds above 0.
    void TurnTableSetSpeed(Long speed);
    void TurnTableTick_L();

    /// 1000 is one turn in 2160 ms; 0 after a stop.
    Long leftSpeed() const { return LeftTableSpeed; }

private:
    void sendAngle(std::string word, Long& angle);
    Wide leftAngleNow() const;

    Tables& tables_;
    WorkLists& work_;
    Switches& switches_;
    Commands& commands_;
    platform::Clock& clock_;

    Long LeftTableSpeed = 0;
    /// When the angle was 0.
    std::optional<platform::Milliseconds> LeftTableStart;
    /// The angle sent last, before it was reduced.
    Wide LeftTableAngle = 0;
    bool LeftTableRunning = false;
};

} // namespace zomi
