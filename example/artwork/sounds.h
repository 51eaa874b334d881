#pragma once

#include <filesystem>

// Both throw on failure.

namespace zomi::artwork {

/// sample.wav and scratch.flo
void makeScratchSounds(const std::filesystem::path& folder);

/// carrier.wav and modulator.wav
void makeVocoderSounds(const std::filesystem::path& folder);

} // namespace zomi::artwork
