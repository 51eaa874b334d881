/*
 * Reads and writes wave files through libsndfile. Both format() and read() go through openWave(),
 * which tests the header, opens the file and refuses encodings other than plain PCM and floating
 * point. A writer works on a Replacement, which commit() puts in place only after the sound file
 * has closed without an error.
 */
#include "platform/linux/descriptors.h"
#include "platform/linux/services.h"

#include <fcntl.h>
#include <sndfile.h>
#include <unistd.h>

namespace zomi::platform {
namespace {

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

SoundFile openOn(const Descriptor& file, int mode, SF_INFO& info) {
    // A descriptor of its own, because libsndfile closes the one that it fails to open.
    const int own = file.isOpen() ? fcntl(file.number(), F_DUPFD_CLOEXEC, 0) : -1;
    // SF_TRUE hands the duplicate to libsndfile, which closes it together with the sound.
    return {own >= 0 ? sf_open_fd(own, mode, &info, SF_TRUE) : nullptr, sf_close};
}

/// Looked at first, so that a damaged file does not go through the parsers of all other formats.
bool isRiffWave(const Descriptor& file) {
    char header[12] = {};
    const std::string_view bytes(header, sizeof header);
    // pread() leaves the file offset at the start. The duplicate made in openOn() shares that
    // offset, so an ordinary read here would make libsndfile begin too late.
    return pread(file.number(), header, sizeof header, 0) == sizeof header &&
           bytes.starts_with("RIFF") && bytes.ends_with("WAVE");
}

bool isPcmOrFloat(const SF_INFO& info) {
    const int encoding = info.format & SF_FORMAT_SUBMASK;
    // Relies on these encodings having consecutive numbers. The zero of an SF_INFO that was never
    // filled in lies outside the range too.
    return encoding >= SF_FORMAT_PCM_S8 && encoding <= SF_FORMAT_DOUBLE;
}

class SndfileWriter final : public WaveWriter {
public:
    SndfileWriter(std::string_view path, SF_INFO info)
        : replacement_(path), sound_(openOn(replacement_.file(), SFM_WRITE, info)) {}

    bool isOpen() const { return sound_ != nullptr; }

    bool append(std::span<const std::int16_t> interleaved) override {
        const auto count = static_cast<sf_count_t>(interleaved.size());
        // After a short write the sound is dropped, so that later appends and commit() fail as
        // well.
        if (sound_ && sf_write_short(sound_.get(), interleaved.data(), count) != count)
            sound_.reset();
        return isOpen();
    }

    bool commit() override {
        // Closing completes the header and can fail. The pointer is released first so that the
        // file is not closed twice.
        return sound_ && sf_close(sound_.release()) == 0 && replacement_.commit();
    }

private:
    // Must stay before sound_, which is opened on its file during construction and must be closed
    // before it goes.
    Replacement replacement_;
    SoundFile sound_;
};

class SndfileWaves final : public WaveFiles {
public:
    std::optional<WaveFormat> format(std::string_view path) override {
        WaveFormat found;
        return openWave(path, found) ? std::optional(found) : std::nullopt;
    }

    std::optional<Wave> read(std::string_view path) override {
        Wave wave;
        const SoundFile sound = openWave(path, wave.format);
        if (!sound)
            return std::nullopt;
        wave.samples.resize(static_cast<std::size_t>(wave.format.frames * wave.format.channels));
        // The header may promise more than the file holds. If a stereo file states 1000 frames and
        // 600 can be read, 2000 samples shrink to 1200.
        wave.format.frames = sf_readf_float(sound.get(), wave.samples.data(), wave.format.frames);
        wave.samples.resize(static_cast<std::size_t>(wave.format.frames * wave.format.channels));
        tame(wave.samples);
        return wave;
    }

    std::unique_ptr<WaveWriter> create(std::string_view path, int rate, int channels) override {
        auto writer = std::make_unique<SndfileWriter>(
            path, SF_INFO{.samplerate = rate,
                          .channels = channels,
                          .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16});
        return writer->isOpen() ? std::move(writer) : nullptr;
    }

private:
    static SoundFile openWave(std::string_view path, WaveFormat& format) {
        // Closed on return; the sound keeps its own duplicate.
        const Descriptor file = Descriptor::forReading(path);
        SF_INFO info{};
        SoundFile sound =
            isRiffWave(file) ? openOn(file, SFM_READ, info) : SoundFile(nullptr, sf_close);
        format = {info.samplerate, info.channels, info.frames};
        if (!isPcmOrFloat(info) || !isReadable(format))
            sound.reset();
        return sound;
    }
};

} // namespace

std::unique_ptr<WaveFiles> createWaveFiles() {
    return std::make_unique<SndfileWaves>();
}

} // namespace zomi::platform
