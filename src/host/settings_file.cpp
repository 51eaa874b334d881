/*
 * Works out the folders, the scale and the description file from the settings file and the screen
 * size. The calls build on each other: setAppPath gives the base folder, ReadApllicationIni
 * derives SkinRoot and the folder part of AppXmlFile, and ChooseResolution appends the file name.
 * Because it appends, ChooseResolution may run only once after each reading.
 */
#include "host/settings_file.h"

#include "platform/text_files.h"

#include <array>

namespace zomi {
namespace {

struct ResolutionClass {
    Size screen;
    Long scaleFactor;
    std::string_view skinFolder;
};

// Must stay in ascending order, on which both loops of ChooseResolution rely. The factor is the
// width divided by 32, as in 1024 / 32 = 32.
constexpr std::array<ResolutionClass, 6> kClasses{{
    {{640, 480}, 20, "grafika\\"},
    {{800, 600}, 25, "grafikc\\"},
    {{1024, 768}, 32, "grafike\\"},
    {{1152, 864}, 36, "grafikg\\"},
    {{1280, 960}, 40, "grafiki\\"},
    {{1600, 1200}, 50, "grafikk\\"},
}};

/// With one backslash between the two, and one at the end.
std::string belowAppPath(const Settings& settings, std::string_view folder) {
    std::string path = settings.inAppPath(folder.substr(folder.starts_with('\\') ? 1 : 0));
    if (!path.ends_with('\\'))
        path += '\\';
    return path;
}

} // namespace

void setAppPath(Settings& settings, std::string_view folder) {
    if (folder.ends_with('\\') || folder.ends_with('/'))
        folder.remove_suffix(1);
    settings.AppPath = folder;
}

void ReadApllicationIni(Settings& settings, std::string_view path, platform::Files& files,
                        const Trace& trace) {
    const TraceScope scope(trace, "ReadApllicationIni");
    const std::vector<std::string> items = platform::readItems(files, path);
    const std::array fields{&settings.AppMode, &settings.skinRootAsRead, &settings.AppFolder,
                            &settings.AppPrefix};
    // The order of the fields is the order of the items in the file. Missing items leave their
    // fields unchanged, and surplus ones are ignored.
    for (std::size_t i = 0; i < fields.size() && i < items.size(); ++i)
        *fields[i] = items[i];

    settings.SkinRoot = belowAppPath(settings, settings.skinRootAsRead);
    settings.AppXmlFile = belowAppPath(settings, settings.AppFolder);
}

void ChooseResolution(Settings& settings, Size screen, platform::Files& files) {
    // The screen must exceed a class in both directions to reach the next. 1366 by 768 stops at
    // 1024 by 768, because its height is not greater.
    std::size_t chosen = 0;
    while (chosen + 1 < kClasses.size() && screen.width > kClasses[chosen].screen.width &&
           screen.height > kClasses[chosen].screen.height)
        ++chosen;

    // The largest skin present sets the upper limit: with 4 chosen and 2 the highest found, 2 is
    // used. If none is found, the choice by screen stands.
    for (std::size_t skin = kClasses.size(); skin-- > 0;) {
        if (files.exists(settings.SkinRoot + std::string(kClasses[skin].skinFolder) + "zomi.bmp")) {
            chosen = std::min(chosen, skin);
            break;
        }
    }

    settings.ScaleFactor = kClasses[chosen].scaleFactor;
    settings.ResolutionWidth = kClasses[chosen].screen.width;
    settings.SkinFolder = kClasses[chosen].skinFolder;
    // A prefix of "app" and a width of 1024 add "app1024.xml" to the folder.
    settings.AppXmlFile += settings.AppPrefix + std::to_string(settings.ResolutionWidth) + ".xml";
}

} // namespace zomi
