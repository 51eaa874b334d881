#pragma once

#include "base/interface.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace zomi::platform {

struct WaveFormat {
    int rate = 0;
    int channels = 0;
    std::int64_t frames = 0;
};

struct Wave {
    WaveFormat format;
    /// Interleaved and finite. The 16-bit sample s reads as exactly s / 32768.
    std::vector<float> samples;
};

/// A 16-bit PCM file in the making. It takes the place of an older file only at commit(); a writer
/// destroyed before that leaves nothing behind.
class WaveWriter : public Interface {
public:
    [[nodiscard]] virtual bool append(std::span<const std::int16_t> interleaved) = 0;
    [[nodiscard]] virtual bool commit() = 0;
};

/// RIFF wave files: PCM of 8 to 32 bits or float, mono or stereo. A truncated file counts as far as
/// it goes. Paths are those of Files. Any thread may call, except a sound callback.
class WaveFiles : public Interface {
public:
    static constexpr int kLowestRate = 1000;
    static constexpr int kHighestRate = 768000;
    /// Longer files are not read.
    static constexpr std::int64_t kMostSamples = std::int64_t{1} << 28;

    /// Reads the header only.
    virtual std::optional<WaveFormat> format(std::string_view path) = 0;
    virtual std::optional<Wave> read(std::string_view path) = 0;

    /// Null when the file cannot be made.
    virtual std::unique_ptr<WaveWriter> create(std::string_view path, int rate, int channels) = 0;

protected:
    static bool isReadable(const WaveFormat& format);

    /// Makes the samples of a float file finite and bounded.
    static void tame(std::span<float> samples);
};

} // namespace zomi::platform
