#pragma once

#include <span>
#include <string>
#include <vector>

// All sound here is interleaved stereo at 44.1 kHz, unless it comes from a file in another format.

namespace zomi::test {

/// Empty for a file that is no wave.
std::vector<float> samplesOf(const std::string& waveFile);
double secondsOf(const std::string& waveFile);
void writeTone(const std::string& waveFile, double frequency, double seconds);

/// How much of the sound is louder than -40 dB.
double audibleSeconds(std::span<const float> sound);

/// Whether the last quarter of a second is digital silence.
bool endsSilent(std::span<const float> sound);

/// The strongest amplitude that this frequency has in any twentieth of a second.
double strengthAt(std::span<const float> sound, double frequency);

} // namespace zomi::test
