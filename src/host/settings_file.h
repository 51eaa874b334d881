#pragma once

#include "base/geometry.h"
#include "base/trace.h"
#include "description/settings.h"
#include "platform/files.h"

namespace zomi {

/// Without one trailing separator.
void setAppPath(Settings& settings, std::string_view folder);

/// Reads mode, skin root, application folder and file prefix. What the file lacks stays as it was.
void ReadApllicationIni(Settings& settings, std::string_view path, platform::Files& files,
                        const Trace& trace);

/// Takes the largest resolution class that fits the screen and has a skin.
void ChooseResolution(Settings& settings, Size screen, platform::Files& files);

} // namespace zomi
