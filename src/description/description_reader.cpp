#include "description/description_reader.h"

#include "description/application_xml.h"
#include "description/cache_format.h"
#include "description/scene_xml.h"
#include "description/texts.h"

#include <algorithm>

namespace zomi {
namespace {

constexpr std::string_view kBitmapGroups[] = {
    "DEFAULT/BITMAP", "BITMAP", "DEFAULT/CURSOR", "CURSOR", "DEFAULT/CLICKMASK", "CLICKMASK",
};

constexpr std::string_view kElementGroups[] = {
    "DEFAULT/BUTTON",         "BUTTON",         "DEFAULT/MULTIBITMAP", "MULTIBITMAP",
    "DEFAULT/SURFACEELEMENT", "SURFACEELEMENT", "DEFAULT/SCROLLER",    "SCROLLER",
    "DEFAULT/SPECIAL",        "SPECIAL",
};

bool holdsTemplates(std::string_view group) {
    return group.starts_with("DEFAULT/");
}

} // namespace

DescriptionReader::DescriptionReader(Tables& tables, const Settings& settings,
                                     StoreFiles& storeFiles, platform::Files& files,
                                     platform::XmlParser& xml, const Trace& trace)
    : tables_(tables), settings_(settings), storeFiles_(storeFiles), files_(files), xml_(xml),
      trace_(trace), caches_(tables, settings, files, trace) {}

void DescriptionReader::ReadApplication(const std::string& xmlPath) {
    ++tables_.generation;
    LoadApplicationFile(xmlPath);
    ReadDBTexte(tables_, settings_, files_, trace_);
}

void DescriptionReader::LoadApplicationFile(const std::string& xmlPath) {
    const std::string cachePath = Caches::applicationCachePath(xmlPath);
    const bool hasXml = files_.exists(xmlPath);
    const bool useCache = !hasXml || (files_.exists(cachePath) &&
                                      caches_.CompareFileTimeFileTime(xmlPath, cachePath));
    if (!useCache || !ReadRawApplicationFile(cachePath, hasXml))
        ReadXmlApplicationFile(xmlPath);
}

void DescriptionReader::ReadXmlApplicationFile(const std::string& xmlPath) {
    const TraceScope scope(trace_, "ReadXmlApplicationFile");
    const XmlElement root = loadXml(xmlPath).value_or(XmlElement{});
    readApplicationRecord(root, xmlPath, settings_, tables_.AppData);
    tables_.Szenen.assign(readSceneRecords(root, settings_));
    finishApplication(xmlPath);
}

bool DescriptionReader::ReadRawApplicationFile(const std::string& cachePath, bool hasXml) {
    const TraceScope scope(trace_, "ReadRawApplicationFile");
    auto cache = decodeApplicationCache(files_.read(cachePath).value_or(""), files_.codePage());
    if (!cache && hasXml)
        return false;
    ApplicationCache found = std::move(cache).value_or(ApplicationCache{});

    for (SzeneInfo& scene : found.scenes) {
        // The cache holds full paths, so one that was made in another folder would lead back there.
        for (std::string* path : {&scene.Path, &scene.IniFile}) {
            if (path->starts_with(settings_.inAppPath("")))
                continue;
            if (hasXml)
                return false;
            *path = movedHere(*path);
        }
        // It was written while its scene was opening.
        scene.Status = 0;
    }
    tables_.AppData = std::move(found.application);
    tables_.Szenen.assign(std::move(found.scenes));
    finishApplication(cachePath);
    return true;
}

/// Nothing says where the old application folder ended, so as much of the path is kept as names a
/// folder here.
std::string DescriptionReader::movedHere(std::string_view path) {
    const std::string_view name = FileNameOnly(path);
    std::string_view folder = path.substr(0, path.size() - name.size());
    while (!folder.empty()) {
        folder.remove_prefix(folder.find_first_of("\\/") + 1);
        if (files_.info(settings_.inAppPath(folder)))
            break;
    }
    return settings_.inAppPath(folder).append(name);
}

void DescriptionReader::finishApplication(const std::string& reference) {
    AppXmlPath = reference;
    readIniFiles();
    DbLesen = !caches_.CheckDbFiles(reference);
}

void DescriptionReader::readIniFiles() {
    for (const SzeneInfo& scene : tables_.Szenen)
        storeFiles_.ReadIniFile(scene.IniFile);
}

bool DescriptionReader::ReadXmlFile(ElementSetUp& setUp) {
    const TraceScope scope(trace_, "ReadXmlFile");
    const unsigned reading = ++tables_.generation;
    dropSceneRecords();
    trace_.WriteTrace(DbLesen ? "dblesen: True" : "dblesen: False");

    if (!DbLesen) {
        readIniFiles();
        if (ReadBinToBitmaps() && ReadBinToButtons(setUp))
            return tables_.generation == reading;
        dropSceneRecords();
        // Without any XML, parsing could only replace what is left of the caches by nothing.
        const auto hasXml = [this](const SzeneInfo& scene) { return files_.exists(scene.Path); };
        if (std::none_of(tables_.Szenen.begin(), tables_.Szenen.end(), hasXml))
            return true;
    }
    parseScenes(setUp);
    return tables_.generation == reading;
}

void DescriptionReader::FillUpBitmapColl() {
    const TraceScope scope(trace_, "FillUpBitmapColl");
    tables_.Bitmaps.completeIndex();
}

void DescriptionReader::dropSceneRecords() {
    for (SzeneInfo& scene : tables_.Szenen)
        for (ElementList* list : {&scene.FirstElements, &scene.SecondElements, &scene.LastElements})
            list->joined.clear();
    tables_.Bitmaps.clear();
    tables_.TargetBitmaps.clear();
    tables_.Buttons.clear();
    defaultBitmap_ = {};
}

bool DescriptionReader::ReadBinToBitmaps() {
    const TraceScope scope(trace_, "ReadBinToBitmaps");
    auto bitmaps =
        decodeBitmapCache(files_.read(caches_.bitmapCachePath()).value_or(""), files_.codePage());
    if (!bitmaps)
        return false;
    fillBitmapCollection(std::move(*bitmaps));
    return true;
}

bool DescriptionReader::ReadBinToButtons(ElementSetUp& setUp) {
    const TraceScope scope(trace_, "ReadBinToButtons");
    auto elements =
        decodeElementCache(files_.read(caches_.elementCachePath()).value_or(""), files_.codePage());
    if (!elements)
        return false;
    for (const ButtonInfo& element : *elements)
        tables_.joinSceneList(element);
    fillButtonCollection(std::move(*elements));
    setUp.InitButtons();
    return true;
}

void DescriptionReader::fillBitmapCollection(std::vector<BitmapInfo> bitmaps) {
    const TraceScope scope(trace_, "fillBitmapCollection");
    tables_.Bitmaps.assign(std::move(bitmaps));
}

void DescriptionReader::fillButtonCollection(std::vector<ButtonInfo> elements) {
    const TraceScope scope(trace_, "fillButtonCollection");
    tables_.Buttons.assign(std::move(elements));
}

void DescriptionReader::parseScenes(ElementSetUp& setUp) {
    const unsigned reading = tables_.generation;
    const std::vector<SzeneInfo> scenes = tables_.Szenen.records();
    if (scenes.empty())
        return;
    caches_.markOutdated();
    for (const SzeneInfo& scene : scenes) {
        const XmlElement root = loadXml(scene.Path).value_or(XmlElement{});
        for (const std::string_view group : kBitmapGroups)
            ReadBitmaps(root, scene.Name, group);
        for (const std::string_view group : kElementGroups) {
            ReadButtons(root, scene.Name, group, setUp);
            if (tables_.generation != reading)
                return;
        }
        caches_.WriteFileTimeFileTime(AppXmlPath, scene.Path);
    }
    caches_.rewrite(AppXmlPath);
}

void DescriptionReader::ReadBitmaps(const XmlElement& root, std::string_view sceneName,
                                    std::string_view group) {
    const TraceScope scope(trace_, "ReadBitmaps");
    const auto items = groupItems(root, group);
    const auto read = [&](const XmlElement* item) {
        return readBitmapRecord(*item, defaultBitmap_, sceneName, settings_);
    };
    if (holdsTemplates(group)) {
        // Only the first template counts, and it starts from the one before it like any record.
        defaultBitmap_ = items.empty() ? BitmapInfo{} : read(items.front());
    } else {
        for (const XmlElement* item : items)
            tables_.Bitmaps.append(read(item));
    }
}

void DescriptionReader::ReadButtons(const XmlElement& root, std::string_view sceneName,
                                    std::string_view group, ElementSetUp& setUp) {
    const TraceScope scope(trace_, "ReadButtons");
    // Unlike bitmaps, elements take nothing from their templates.
    if (holdsTemplates(group))
        return;

    const unsigned reading = tables_.generation;
    for (const XmlElement* item : groupItems(root, group)) {
        ButtonInfo element = readElementRecord(*item, sceneName, settings_);
        tables_.joinSceneList(element);
        setUp.setUp(tables_.Buttons.append(std::move(element)));
        if (tables_.generation != reading)
            return;
    }
}

std::optional<XmlElement> DescriptionReader::loadXml(std::string_view path) {
    const auto bytes = files_.read(path);
    return bytes ? xml_.parse(*bytes) : std::nullopt;
}

} // namespace zomi
