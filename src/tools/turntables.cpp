#include "tools/turntables.h"

namespace zomi {
namespace {

/// Milliseconds times speed for each degree.
constexpr double kPerDegree = 6000;

} // namespace

void Turntables::sendAngle(std::string word, Long& angle) {
    angle = angle % 360 / 2 * 2;
    commands_.ExecuteBefehl(std::move(word), std::to_string(angle), {});
}

Wide Turntables::leftAngleNow() const {
    const platform::Milliseconds now = clock_.now();
    // Signed, since a table that turned backwards before its speed changed may count from a start
    // that is still ahead.
    const auto elapsed = static_cast<Long>(now - LeftTableStart.value_or(now));
    return static_cast<Wide>(
        roundHalfEven(static_cast<double>(elapsed) * LeftTableSpeed / kPerDegree));
}

void Turntables::TurnTableStart_L(Long speed) {
    if (speed <= 0)
        return;
    if (!LeftTableStart)
        LeftTableStart = clock_.now();
    if (LeftTableSpeed == 0)
        LeftTableSpeed = speed;
    if (const Long index = tables_.Buttons.numberOf(kLeftTable)) {
        work_.RunningTables.add(kLeftTable, index);
        LeftTableRunning = true;
    }
}

void Turntables::TurnTableStop_L() {
    work_.RunningTables.remove(kLeftTable);
    LeftTableStart.reset();
    LeftTableSpeed = 0;
    LeftTableRunning = false;
}

void Turntables::TurnTableSetSpeed(Long speed) {
    if (LeftTableRunning) {
        if (speed <= 0)
            return;
        // The remainder keeps its sign, so a table that turned backwards goes on from the angle
        // that it shows.
        const auto withinTurn = static_cast<double>(leftAngleNow() % 360);
        const Long sinceStart = roundToLong(withinTurn * kPerDegree / speed).value_or(0);
        LeftTableStart = clock_.now() - static_cast<platform::Milliseconds>(sinceStart);
    }
    LeftTableSpeed = speed;
}

void Turntables::TurnTableTick_L() {
    const Wide angle = leftAngleNow();
    if (angle == LeftTableAngle)
        return;
    LeftTableAngle = angle;
    auto withinTurn = static_cast<Long>(angle % 360);
    SetTableAngle_L(withinTurn);
}

} // namespace zomi
