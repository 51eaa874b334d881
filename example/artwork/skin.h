#pragma once

#include "artwork/canvas.h"

#include <pugixml.hpp>

#include <filesystem>

namespace zomi::artwork {

/// Draws every picture that the scene's elements name into the folder, for one resolution class,
/// and leaves the scene a plain description: a picture that has no bitmap record gets one, and
/// the drawing instructions (ARTWORK and LOOK) are taken out. Throws on failure.
void drawSkin(pugi::xml_node scene, Scale scale, const std::filesystem::path& folder);

} // namespace zomi::artwork
