#include "role.h"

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
    std::error_code ignored;
    reportRecording(copy, fs::copy_file(wave, copy, ignored));
}

} // namespace example
