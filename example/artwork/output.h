/*
 * Writes bytes unchanged to a file, replacing what it held, and throws if opening, writing or
 * flushing fails.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace zomi::artwork {

inline void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream stream(file, std::ios::binary);
    if (!(stream << bytes).flush())
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace zomi::artwork
