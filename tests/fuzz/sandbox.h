/*
 * Replaces file access and wave rendering, so that long random runs can't fill the disk.
 * MemoryFiles maps each path to its bytes and stamp, and its lookups and changes use the path in
 * one normal form. BriefWaves passes reading on to the service it wraps, but its writers merely
 * count samples until their room is used up. withBriefWaves puts that wrapper into a new platform,
 * which has to happen before a Rig is built from it, because the rig keeps a reference to the wave
 * service.
 */
#pragma once

#include "platform/platform.h"

#include <algorithm>
#include <map>

namespace zomi::test {

/// Keeps the files in memory: the descriptions name files to write, and any name may turn up. That
/// also gives every input the same start.
class MemoryFiles final : public platform::Files {
public:
    struct File {
        std::string bytes;
        platform::FileStamp stamp = 0;
    };

    std::map<std::string, File> content;

    std::string libraryFolder() override { return "/app"; }

    std::string nativePath(std::string_view path) override {
        std::string native(path);
        std::replace(native.begin(), native.end(), '\\', '/');
        return native;
    }

    std::optional<platform::FileInfo> info(std::string_view path) override {
        const File* file = find(path);
        return file ? std::optional(platform::FileInfo{false, file->bytes.size(), file->stamp})
                    : std::nullopt;
    }

    std::optional<std::string> read(std::string_view path) override {
        return find(path) ? std::optional(find(path)->bytes) : std::nullopt;
    }

    // Creates the file if needed, with stamp 0. An existing file keeps its old stamp, since
    // setStamp alone changes it.
    bool replace(std::string_view path, std::string_view bytes) override {
        content[nativePath(path)].bytes = bytes;
        return true;
    }

    // The bytes are copied out first, so source and target may be the same. A missing source fails
    // without creating the target, and the stamp isn't copied.
    bool copy(std::string_view source, std::string_view target) override {
        const auto bytes = read(source);
        return bytes && replace(target, *bytes);
    }

    bool remove(std::string_view path) override { return content.erase(nativePath(path)) != 0; }

    std::optional<platform::FileStamp> stamp(std::string_view path) override {
        return find(path) ? std::optional(find(path)->stamp) : std::nullopt;
    }

    bool setStamp(std::string_view path, platform::FileStamp stamp) override {
        File* file = find(path);
        if (file)
            file->stamp = stamp;
        return file != nullptr;
    }

    void appendToTrace(std::string_view) override {}

private:
    // Null if there is no such file. Backslashes become slashes first, so both spellings lead to
    // the same entry, while case still matters.
    File* find(std::string_view path) {
        const auto found = content.find(nativePath(path));
        return found == content.end() ? nullptr : &found->second;
    }
};

/// Reads real files, but a rendering goes nowhere and meets a full disk after two seconds.
class BriefWaves final : public platform::WaveFiles {
public:
    explicit BriefWaves(std::unique_ptr<platform::WaveFiles> real) : real_(std::move(real)) {}

    std::optional<platform::WaveFormat> format(std::string_view path) override {
        return real_->format(path);
    }

    std::optional<platform::Wave> read(std::string_view path) override { return real_->read(path); }

    // Ignores the path. The room counts single samples over all channels: 44100 in stereo gives 2
    // * 44100 * 2 = 176400, which is two seconds.
    std::unique_ptr<platform::WaveWriter> create(std::string_view, int rate,
                                                 int channels) override {
        return std::make_unique<Writer>(2 * rate * channels);
    }

private:
    struct Writer final : platform::WaveWriter {
        explicit Writer(std::int64_t samples) : room(samples) {}

        // Filling the room exactly still succeeds. Once it is negative it stays so, and every
        // later append fails too.
        bool append(std::span<const std::int16_t> interleaved) override {
            return (room -= std::ssize(interleaved)) >= 0;
        }

        bool commit() override { return true; }

        std::int64_t room;
    };

    std::unique_ptr<platform::WaveFiles> real_;
};

inline platform::Platform withBriefWaves() {
    platform::Platform services = platform::createPlatform();
    services.waves = std::make_unique<BriefWaves>(std::move(services.waves));
    return services;
}

} // namespace zomi::test
