// Makes a complete application folder from one of the sources in example/apps.

#include "artwork/output.h"
#include "artwork/skin.h"
#include "artwork/sounds.h"

#include "base/encoding.h"

#include <QGuiApplication>
#include <QLoggingCategory>

#include <algorithm>
#include <iostream>
#include <string>

namespace zomi::artwork {
namespace {

namespace fs = std::filesystem;

struct ResolutionClass {
    const char* width;
    const char* skinFolder;
    Scale scale;
};

constexpr ResolutionClass kClasses[] = {
    {"640", "grafika", {20}},  {"800", "grafikc", {25}},  {"1024", "grafike", {32}},
    {"1152", "grafikg", {36}}, {"1280", "grafiki", {40}}, {"1600", "grafikk", {50}},
};

pugi::xml_document loadXml(const fs::path& file) {
    pugi::xml_document document;
    const auto result = document.load_file(
        file.c_str(), pugi::parse_default | pugi::parse_comments | pugi::parse_declaration);
    if (!result)
        throw std::runtime_error(file.string() + ", byte " + std::to_string(result.offset) + ": " +
                                 result.description());
    return document;
}

void saveXml(const pugi::xml_document& document, const fs::path& file) {
    fs::create_directories(file.parent_path());
    if (!document.save_file(file.c_str(), "  "))
        throw std::runtime_error("cannot write " + file.string());
}

/// Each class gets descriptions of its own, because the library scales neither a scroller's start
/// position nor the type of the quick tips.
void makeClass(const fs::path& source, const fs::path& folder, const ResolutionClass& resolution) {
    constexpr int kSmallestTipSize = 8;
    const Scale scale = resolution.scale;
    const std::string suffix = std::string(resolution.width) + ".xml";

    const auto scene = loadXml(source / "scene.xml");
    drawSkin(scene.document_element(), scale, folder / "skins" / resolution.skinFolder);
    for (const auto& start : scene.select_nodes("//*[@SUBTYP='scroller']/VALUES/@STARTWERT"))
        start.attribute() = scale(start.attribute().as_int());
    saveXml(scene, folder / "xml" / ("scene" + suffix));

    const auto application = loadXml(source / "app.xml");
    auto tipSize = application.document_element().attribute("QUICKTIPFONTSIZE");
    tipSize = std::max(kSmallestTipSize, scale(tipSize.as_int()));
    application.select_node("//SCENES/*/@PATH").attribute() = ("xml\\scene" + suffix).c_str();
    saveXml(application, folder / "xml" / ("app" + suffix));
}

/// The sources are UTF-8 with LF; the library reads Windows-1252 with CR LF.
void convertText(const fs::path& from, const fs::path& to) {
    std::ifstream stream(from);
    if (!stream)
        throw std::runtime_error("cannot read " + from.string());
    std::string text;
    for (std::string line; std::getline(stream, line);)
        text += toAnsi(line) + "\r\n";
    writeFile(to, text);
}

/// A persistence file whose tenth store holds a tune on the first page, so that the first press
/// on play is heard.
void makeFirstPattern(const fs::path& folder) {
    constexpr int kRest = -1;
    constexpr int kNotes[] = {0,  kRest, 12, 0,  kRest, 7,  10, kRest,
                              12, kRest, 15, 12, kRest, 19, 10, 7};
    constexpr int kTopNote = 24;
    constexpr int kPages = 4;

    std::string stores;
    for (int store = 1; store < 10; ++store)
        stores += "\r\n";
    for (const int note : kNotes) {
        std::string column((kTopNote + 1) * std::size_t{kPages}, '0');
        if (note != kRest)
            column[(kTopNote - note) * kPages] = '1';
        stores += column;
    }
    writeFile(folder / "state.ini", stores + "\r\n");
}

constexpr std::pair<std::string_view, void (*)(const fs::path&)> kContents[] = {
    {"plixa", makeFirstPattern},
    {"scratch", makeScratchSounds},
    {"vocoder", makeVocoderSounds},
};

void makeApplication(const fs::path& source, const fs::path& folder) {
    for (const ResolutionClass& resolution : kClasses)
        makeClass(source, folder, resolution);
    for (const fs::path& file : fs::directory_iterator(source))
        if (file.extension() != ".xml")
            convertText(file, folder / file.filename());
    for (const auto& [name, makeContents] : kContents)
        if (source.filename() == name)
            makeContents(folder);
}

} // namespace
} // namespace zomi::artwork

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: zomi_artwork SOURCE-FOLDER APPLICATION-FOLDER\n";
        return 2;
    }
    // Qt draws text only inside an application, which must neither use the user's desktop nor
    // complain that there is none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    QLoggingCategory::setFilterRules("default.warning=false");
    QGuiApplication::setDesktopSettingsAware(false);
    const QGuiApplication application(argc, argv);
    try {
        zomi::artwork::makeApplication(argv[1], argv[2]);
    } catch (const std::exception& failure) {
        std::cerr << "zomi_artwork: " << failure.what() << '\n';
        return 1;
    }
}
