/*
 * Reads and writes RIFF wave files through the multimedia file functions. Reading steps through
 * the chunks to the sample data, picks a decoder by the format chunk met on the way, and turns the
 * samples into floats block by block. readHeader() has to succeed before readSamples(), since it
 * both chooses the decoder and leaves the file at the first sample. Writing opens the chunks at
 * once, appends samples, and fills in the sizes only in commit(), which then commits the
 * replacement file.
 */
#include "platform/windows/file_access.h"
#include "platform/windows/services.h"
#include "platform/windows/wave_format.h"

#include <cstring>
#include <utility>

namespace zomi::platform::win32 {
namespace {

constexpr FOURCC kWaveForm = mmioFOURCC('W', 'A', 'V', 'E');
constexpr FOURCC kFormatChunk = mmioFOURCC('f', 'm', 't', ' ');
constexpr FOURCC kDataChunk = mmioFOURCC('d', 'a', 't', 'a');

/// The multimedia file functions count positions in a LONG.
constexpr std::int64_t kLongestFile = MAXLONG - 1024;

// The file handle belongs to a KernelHandle or a Replacement, so MMIO_FHOPEN keeps it from being
// closed twice.
void closeLeavingFileOpen(HMMIO riff) {
    mmioClose(riff, MMIO_FHOPEN);
}

using Riff = Owned<HMMIO, closeLeavingFileOpen>;

/// By handle: in a name, these functions allow only 128 characters and give "+" a meaning.
Riff openRiff(HANDLE file, DWORD access) {
    // Windows handles have only 32 significant bits, so the narrowing loses nothing. A null file
    // gives a null Riff, which callers test for.
    MMIOINFO info{.fccIOProc = FOURCC_DOS, .adwInfo = {HandleToULong(file)}};
    return Riff(file ? mmioOpenW(nullptr, &info, access) : nullptr);
}

using SampleDecoder = float (*)(const char* bytes);

// Samples of 8 bits are unsigned, with silence at 128: 0 becomes -1, 128 becomes 0 and 255 becomes
// about 0.992.
float decodeByte(const char* bytes) {
    return static_cast<float>(static_cast<unsigned char>(*bytes) - 128) / 128;
}

template <std::size_t width>
float decodeInteger(const char* bytes) {
    // The sample fills the top bytes of a little-endian integer, so its sign lands in the top bit
    // and one scale serves every width. The 16-bit value 0x4000 becomes 0x40000000, which gives
    // 0.5.
    std::int32_t topAligned = 0;
    std::memcpy(reinterpret_cast<char*>(&topAligned) + sizeof topAligned - width, bytes, width);
    return static_cast<float>(topAligned) * 0x1p-31F;
}

template <typename Real>
float decodeReal(const char* bytes) {
    Real value;
    std::memcpy(&value, bytes, sizeof value);
    return static_cast<float>(value);
}

struct Encoding {
    DWORD tag;
    // Bytes in one sample of one channel.
    int width;
    SampleDecoder decode;
};

constexpr Encoding kEncodings[] = {
    {WAVE_FORMAT_PCM, 1, decodeByte},
    {WAVE_FORMAT_PCM, 2, decodeInteger<2>},
    {WAVE_FORMAT_PCM, 3, decodeInteger<3>},
    {WAVE_FORMAT_PCM, 4, decodeInteger<4>},
    {WAVE_FORMAT_IEEE_FLOAT, 4, decodeReal<float>},
    {WAVE_FORMAT_IEEE_FLOAT, 8, decodeReal<double>},
};

const Encoding* findEncoding(const WAVEFORMATEXTENSIBLE& format) {
    // An extensible format keeps its real tag in the first field of the sub-format's GUID.
    const DWORD tag = format.Format.wFormatTag == WAVE_FORMAT_EXTENSIBLE ? format.SubFormat.Data1
                                                                         : format.Format.wFormatTag;
    // Bits are rounded up to whole bytes: 12 bits match a width of (12 + 7) / 8 = 2.
    for (const Encoding& encoding : kEncodings)
        if (encoding.tag == tag && encoding.width == (format.Format.wBitsPerSample + 7) / 8)
            return &encoding;
    return nullptr;
}

class WaveReader {
public:
    explicit WaveReader(std::string_view path)
        : file_(openFile(systemPath(path), GENERIC_READ)), riff_(openRiff(file_.get(), MMIO_READ)) {
    }

    /// Leaves the file at the first sample.
    std::optional<WaveFormat> readHeader() {
        LARGE_INTEGER length;
        MMCKINFO chunk{};
        // Descending into the RIFF chunk leaves the file just past the form type, at the first
        // inner chunk.
        if (!riff_ || !GetFileSizeEx(file_.get(), &length) || !descend(chunk) ||
            chunk.ckid != FOURCC_RIFF || chunk.fccType != kWaveForm)
            return std::nullopt;
        const std::int64_t end = std::min(length.QuadPart, kLongestFile);

        // We step from chunk to chunk ourselves: the system's search trusts their sizes.
        WAVEFORMATEXTENSIBLE format{};
        while (descend(chunk)) {
            // If no format chunk came before the data, the format is still all zeros and
            // describe() refuses it. The size is cut to what the file holds: data from byte 44 of
            // a 1000-byte file has at most 956 bytes.
            if (chunk.ckid == kDataChunk)
                return describe(format,
                                std::min<std::int64_t>(chunk.cksize, end - chunk.dwDataOffset));
            // A longer chunk is read only as far as the structure goes; a shorter one leaves the
            // remaining fields zero.
            if (chunk.ckid == kFormatChunk)
                mmioRead(riff_.get(), reinterpret_cast<HPSTR>(&format),
                         std::min<DWORD>(chunk.cksize, sizeof format));
            // Chunks start at even positions, so an odd size is followed by a padding byte: 5
            // bytes at 20 put the next chunk at 26. The sum is made in 64 bits, where it cannot
            // wrap.
            const std::int64_t next =
                std::int64_t{chunk.dwDataOffset} + chunk.cksize + chunk.cksize % 2;
            // Since end is no more than kLongestFile, a position that passes the first test fits
            // in a LONG.
            if (next >= end || mmioSeek(riff_.get(), static_cast<LONG>(next), SEEK_SET) != next)
                break;
        }
        return std::nullopt;
    }

    // Counts samples over all channels, not frames. Working in blocks keeps the raw bytes held at
    // once to 65536 samples; a short read fails the whole call.
    bool readSamples(std::span<float> samples) {
        constexpr std::size_t kSamplesPerBlock = 1 << 16;
        std::vector<char> block(kSamplesPerBlock * encoding_->width);
        while (!samples.empty()) {
            const std::size_t count = std::min(samples.size(), kSamplesPerBlock);
            const auto bytes = static_cast<LONG>(count * encoding_->width);
            if (mmioRead(riff_.get(), block.data(), bytes) != bytes)
                return false;
            for (std::size_t i = 0; i < count; ++i)
                samples[i] = encoding_->decode(&block[i * encoding_->width]);
            samples = samples.subspan(count);
        }
        return true;
    }

private:
    // Without a parent or search flags, this takes whatever chunk is at the current position.
    bool descend(MMCKINFO& chunk) {
        return mmioDescend(riff_.get(), &chunk, nullptr, 0) == MMSYSERR_NOERROR;
    }

    std::optional<WaveFormat> describe(const WAVEFORMATEXTENSIBLE& format, std::int64_t dataBytes) {
        encoding_ = findEncoding(format);
        const int channels = format.Format.nChannels;
        if (!encoding_ || channels == 0)
            return std::nullopt;
        // An incomplete last frame is dropped: 1001 bytes of 16-bit stereo give 1001 / 4 = 250
        // frames.
        return WaveFormat{static_cast<int>(format.Format.nSamplesPerSec), channels,
                          dataBytes / (encoding_->width * channels)};
    }

    // Declared before riff_, which is opened on this handle and so must be closed first.
    KernelHandle file_;
    Riff riff_;
    const Encoding* encoding_ = nullptr;
};

class RiffWriter final : public WaveWriter {
public:
    RiffWriter(std::string_view path, const WAVEFORMATEX& format)
        : replacement_(path), riff_(openRiff(replacement_.file(), MMIO_READWRITE)) {
        MMCKINFO formatChunk{.ckid = kFormatChunk};
        // The steps follow the order of the bytes in the file, and the first failure stops the
        // rest. PCMWAVEFORMAT leaves out the trailing cbSize field, which PCM does not need. The
        // form and data chunks stay open until commit().
        intact_ = riff_ && begin(form_, MMIO_CREATERIFF) && begin(formatChunk) &&
                  write(&format, sizeof(PCMWAVEFORMAT)) && end(formatChunk) && begin(data_);
    }

    bool intact() const { return intact_; }

    bool append(std::span<const std::int16_t> interleaved) override {
        // One failed write is final: later calls write nothing, and commit() refuses.
        intact_ = intact_ && write(interleaved.data(), interleaved.size_bytes());
        return intact_;
    }

    bool commit() override {
        // Ending a chunk writes its true size into its header, the inner one first. Clearing
        // intact_ makes any later append() or commit() fail.
        if (!std::exchange(intact_, false) || !end(data_) || !end(form_))
            return false;
        riff_.reset();
        return replacement_.commit();
    }

private:
    bool begin(MMCKINFO& chunk, UINT kind = 0) {
        return mmioCreateChunk(riff_.get(), &chunk, kind) == MMSYSERR_NOERROR;
    }

    bool end(MMCKINFO& chunk) { return mmioAscend(riff_.get(), &chunk, 0) == MMSYSERR_NOERROR; }

    bool write(const void* bytes, std::size_t count) {
        // The total is checked before the narrowed count is used. Chunk headers are not counted;
        // they fit in the 1024 bytes that kLongestFile leaves free.
        written_ += count;
        const auto wanted = static_cast<LONG>(count);
        return written_ <= kLongestFile &&
               (count == 0 ||
                mmioWrite(riff_.get(), static_cast<const char*>(bytes), wanted) == wanted);
    }

    Replacement replacement_;
    Riff riff_;
    MMCKINFO form_{.fccType = kWaveForm};
    MMCKINFO data_{.ckid = kDataChunk};
    std::int64_t written_ = 0;
    bool intact_ = false;
};

class RiffWaveFiles final : public WaveFiles {
public:
    std::optional<WaveFormat> format(std::string_view path) override {
        const auto format = WaveReader(path).readHeader();
        return format && isReadable(*format) ? format : std::nullopt;
    }

    std::optional<Wave> read(std::string_view path) override {
        WaveReader reader(path);
        const auto format = reader.readHeader();
        if (!format || !isReadable(*format))
            return std::nullopt;
        // The size follows from the file's real length, not from what its header claims.
        Wave wave{*format, std::vector<float>(format->frames * format->channels)};
        if (!reader.readSamples(wave.samples))
            return std::nullopt;
        tame(wave.samples);
        return wave;
    }

    std::unique_ptr<WaveWriter> create(std::string_view path, int rate, int channels) override {
        // The same test as for reading, so no file is begun in a format that read() would turn
        // down.
        if (!isReadable({rate, channels}))
            return nullptr;
        auto writer = std::make_unique<RiffWriter>(path, sixteenBitFormat(rate, channels));
        return writer->intact() ? std::move(writer) : nullptr;
    }
};

} // namespace

std::unique_ptr<WaveFiles> createWaveFiles() {
    return std::make_unique<RiffWaveFiles>();
}

} // namespace zomi::platform::win32
