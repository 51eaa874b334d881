#pragma once

#include <filesystem>
#include <span>
#include <vector>

namespace example {

/// The interleaved frames of a wave in the speaker's format, which is the one that Zomi renders.
/// Empty for any other file.
std::vector<float> readWave(const std::filesystem::path& file);

[[nodiscard]] bool writeWave(const std::filesystem::path& file, std::span<const float> samples);

} // namespace example
