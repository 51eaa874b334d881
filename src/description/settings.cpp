/*
 * Answers questions about the configuration by looking up AppMode, whatever its case, in one word
 * table on each call, and turns authored lengths and file names into usable ones.
 */
#include "description/settings.h"

#include "base/text.h"

namespace zomi {
namespace {

struct ModeWord {
    std::string_view word;
    Mode mode = Mode::None;
    std::string_view mainScene;
};

constexpr ModeWord kModeWords[] = {
    {"TAVIK", Mode::Tavik, "plixa"},       {"PLIXA", Mode::Plixa, "plixa"},
    {"KESTAL", Mode::Kestal, "scratch"},   {"SCRATCH", Mode::Scratch, "scratch"},
    {"VOCODER", Mode::Vocoder, "vocoder"}, {"ROBOTVOICE", Mode::RobotVoice, "robotvoice"},
};

ModeWord lookUp(std::string_view word) {
    for (const ModeWord& known : kModeWords)
        if (equalsNoCase(word, known.word))
            return known;
    return {};
}

} // namespace

Mode Settings::mode() const {
    return lookUp(AppMode).mode;
}

bool Settings::editsPatterns() const {
    return mode() == Mode::Tavik || mode() == Mode::Plixa;
}

bool Settings::scratches() const {
    return mode() == Mode::Kestal || mode() == Mode::Scratch;
}

std::string_view Settings::mainScene() const {
    return lookUp(AppMode).mainScene;
}

std::optional<Long> Settings::scaled(Long authored) const {
    // The product is formed in Wide so that narrow() can judge it before it is a Long. Adding 18
    // rounds up from a remainder of 22: at ScaleFactor 25, 11 gives 293 / 40 = 7, but 10 gives 268
    // / 40 = 6.
    const auto product = narrow(Wide{authored} * ScaleFactor + 18);
    return product ? std::optional(*product / 40) : std::nullopt;
}

std::string Settings::inAppPath(std::string_view name) const {
    return std::string(AppPath).append(AppPath.ends_with('\\') ? "" : "\\").append(name);
}

} // namespace zomi
