#pragma once

#include "base/geometry.h"
#include "support/temp_folder.h"

#include <string>

// Scene descriptions for tests. Unless it says otherwise, an element shows the bitmaps P, A and R
// (passive, active, rollover), which come from p.bmp, a.bmp and r.bmp.

namespace zomi::test {

constexpr Size kSceneSize{400, 300};

std::string element(std::string_view name, std::string_view attributes, Rect area,
                    std::string_view children = "");

/// A child group for element().
std::string command(std::string_view words, std::string_view values = "");

/// Its head is 20 pixels long.
std::string scroller(std::string_view name, Rect area, Long centre, std::string_view children = "");

/// An element that shows the bitmap of that name, of which there are C1, C2 and scratch_name_p.
std::string captioned(std::string_view name, Rect area, std::string_view bitmap);

/// The elements that the library expects in the main scene of a mode.
std::string elementsFor(std::string_view mode);

/// Writes an application of one scene, with the files that the mode's tool reads.
void writeApplication(const TempFolder& folder, std::string_view mode, std::string_view elements,
                      std::string_view moreBitmaps = "");

/// A 16-bit mono file of a sawtooth at 44.1 kHz.
std::string sawtoothWave(int milliseconds);

} // namespace zomi::test
