#pragma once

#include "base/numbers.h"

#include <optional>
#include <string>
#include <string_view>

namespace zomi {

enum class Mode { None, Tavik, Plixa, Kestal, Scratch, Vocoder, RobotVoice };

/// Where the application lives, which one it is, and the resolution class it is shown in.
struct Settings {
    /// Without a trailing backslash.
    std::string AppPath;
    std::string AppMode;
    std::string skinRootAsRead;
    /// A full path, with a trailing backslash.
    std::string SkinRoot;
    /// As the settings file gives it.
    std::string AppFolder;
    std::string AppPrefix;
    std::string AppXmlFile;
    std::string SkinFolder;
    Long ScaleFactor = 0;
    Long ResolutionWidth = 0;

    Mode mode() const;
    bool editsPatterns() const;
    bool scratches() const;

    /// The scene that the mode shows; empty for an unknown mode.
    std::string_view mainScene() const;

    /// A length authored for the 1280-pixel layout, in this resolution class.
    std::optional<Long> scaled(Long authored) const;

    std::string inAppPath(std::string_view name) const;
};

} // namespace zomi
