/*
 * Builds the system's description of uncompressed 16-bit sound.
 */
#pragma once

#include "platform/windows/win32.h"

#include <mmreg.h>
#include <mmsystem.h>

namespace zomi::platform::win32 {

// Two channels at 44100 Hz give frames of 2 * 2 = 4 bytes and 176400 bytes a second.
constexpr WAVEFORMATEX sixteenBitFormat(int rate, int channels) {
    const int frameBytes = 2 * channels;
    return {.wFormatTag = WAVE_FORMAT_PCM,
            .nChannels = static_cast<WORD>(channels),
            .nSamplesPerSec = static_cast<DWORD>(rate),
            .nAvgBytesPerSec = static_cast<DWORD>(rate * frameBytes),
            .nBlockAlign = static_cast<WORD>(frameBytes),
            .wBitsPerSample = 16};
}

} // namespace zomi::platform::win32
