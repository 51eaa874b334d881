#include "description/application_xml.h"

namespace zomi {
namespace {

constexpr Attribute<AppInfo> kApplication[] = {
    {"TITLE", &AppInfo::Title},
    {"TEXTPATH", &AppInfo::TextPath},
    {"QUICKTIPBACKCOLOR", &AppInfo::QuickTipBackColor},
    {"QUICKTIPFORECOLOR", &AppInfo::QuickTipForeColor},
    {"QUICKTIPFONT", &AppInfo::QuickTipFont},
    {"QUICKTIPFONTSIZE", &AppInfo::QuickTipFontSize},
};

constexpr Attribute<SzeneInfo> kWindow[] = {
    {"LEFT", &SzeneInfo::Left},
    {"TOP", &SzeneInfo::Top},
    {"WIDTH", &SzeneInfo::Width},
    {"HEIGHT", &SzeneInfo::Height},
    {"WINDOWNAME", &SzeneInfo::WindowName},
};

/// The names are the values of the attributes, whatever those are called.
ElementList readList(const XmlElement& scene, std::string_view tag) {
    ElementList list;
    for (const XmlElement* element : getElementsByTagName(scene, tag)) {
        if (!element->attributes.empty())
            list.own.clear();
        for (const auto& attribute : element->attributes)
            list.own.push_back(attribute.value);
    }
    return list;
}

SzeneInfo readScene(const XmlElement& element, const Settings& settings) {
    SzeneInfo scene{
        .Name = std::string(baseName(element)),
        .Path = settings.inAppPath(attributeText(element, "PATH")),
        .FirstElements = readList(element, "FIRSTELEMENTS"),
        .SecondElements = readList(element, "SECONDELEMENTS"),
        .LastElements = readList(element, "LASTELEMENTS"),
        .IniFile = settings.inAppPath(attributeText(element, "INIFILE")),
    };
    for (const XmlElement* window : getElementsByTagName(element, "WINDOW")) {
        readAttributes(*window, kWindow, settings, scene);
        scene.Mask = settings.inAppPath(attributeText(*window, "MASK"));
    }
    return scene;
}

} // namespace

void readApplicationRecord(const XmlElement& root, std::string_view xmlPath,
                           const Settings& settings, AppInfo& application) {
    if (const auto found = getElementsByTagName(root, "APPLICATION"); !found.empty())
        readAttributes(*found.front(), kApplication, settings, application);
    application.AppFile = withoutFirst(xmlPath, characterCount(settings.AppPath) + 1);
}

std::vector<SzeneInfo> readSceneRecords(const XmlElement& root, const Settings& settings) {
    std::vector<SzeneInfo> scenes;
    for (const XmlElement* group : getElementsByTagName(root, "SCENES"))
        for (const XmlElement& element : group->children)
            scenes.push_back(readScene(element, settings));
    return scenes;
}

} // namespace zomi
