#include "role.h"

#include <fstream>

namespace example {

namespace fs = std::filesystem;

fs::path Role::newRecording(const std::string& stem) const {
    const fs::path folder = inFolder("recordings");
    std::error_code ignored;
    fs::create_directory(folder, ignored);
    for (int number = 1;; ++number)
        if (fs::path file = folder / (stem + "-" + std::to_string(number) + ".wav");
            !fs::exists(file, ignored))
            return file;
}

void Role::reportRecording(const fs::path& file, bool written) const {
    note((written ? "Saved " : "Could not write ") + file.string());
}

void Role::keep(const fs::path& wave, const std::string& stem) const {
    const fs::path copy = newRecording(stem);
    // Byte by byte: fs::copy_file gives the copy the wave's permissions as well, which a folder
    // that shows its files under another owner refuses, and then leaves the copy empty.
    std::ifstream from(wave, std::ios::binary);
    std::ofstream to;
    if (from.is_open())
        to.open(copy, std::ios::binary);
    to << from.rdbuf();
    to.close();
    std::error_code ignored;
    if (!to)
        fs::remove(copy, ignored);
    reportRecording(copy, static_cast<bool>(to));
}

} // namespace example
