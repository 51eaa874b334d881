#include "description/scene_xml.h"

namespace zomi {
namespace {

using BitmapAttribute = Attribute<BitmapInfo>;

constexpr BitmapAttribute kBitmap[] = {{"SUBTYP", &BitmapInfo::SubTyp}};

constexpr BitmapAttribute kSourcePosition[] = {
    {"LEFT", &BitmapInfo::Left, BitmapAttribute::Scaled},
    {"TOP", &BitmapInfo::Top, BitmapAttribute::Scaled},
    {"WIDTH", &BitmapInfo::Width, BitmapAttribute::Scaled},
    {"HEIGHT", &BitmapInfo::Height, BitmapAttribute::Scaled},
};

constexpr BitmapAttribute kCaption[] = {
    {"FONT", &BitmapInfo::Font},   {"SIZE", &BitmapInfo::FontSize, BitmapAttribute::Scaled},
    {"COLOR", &BitmapInfo::Color}, {"ALIGNMENT", &BitmapInfo::Alignment},
    {"STYLE", &BitmapInfo::Style}, {"ORIENTATION", &BitmapInfo::Orientation},
    {"TEXT", &BitmapInfo::Text},
};

using ElementAttribute = Attribute<ButtonInfo>;
constexpr auto kScaled = ElementAttribute::Scaled;

constexpr ElementAttribute kElement[] = {
    {"SUBTYP", &ButtonInfo::SubTyp},
    {"QUICKTIP", &ButtonInfo::QuickTip},
    {"QUICKTIPWAIT", &ButtonInfo::QuickTipWait},
    {"CURSOR", &ButtonInfo::Cursor},
    {"STATE", &ButtonInfo::State},
    {"RADIOGROUP", &ButtonInfo::RadioGroup},
    {"PERSISTENT", &ButtonInfo::Persistent},
    {"ORDER", &ButtonInfo::Order},
};

constexpr ElementAttribute kResize[] = {
    {"LEFT", &ButtonInfo::ResizeLeft, kScaled},
    {"TOP", &ButtonInfo::ResizeTop, kScaled},
    {"PATTERN_X", &ButtonInfo::PatternX, kScaled},
    {"PATTERN_Y", &ButtonInfo::PatternY, kScaled},
};

constexpr ElementAttribute kSource[] = {
    {"CLICKMASK", &ButtonInfo::ClickMask},
    {"ACTIVE", &ButtonInfo::Active},
    {"PASSIVE", &ButtonInfo::Passive},
    {"PASSIVEROLLOVER", &ButtonInfo::PassiveRollover},
    {"ACTIVEROLLOVER", &ButtonInfo::ActiveRollover},
    {"SCROLLERCORNERLT", &ButtonInfo::ScrollerCornerLT},
    {"SCROLLERCORNERRB", &ButtonInfo::ScrollerCornerRB},
    {"SCROLLERBACKGROUND", &ButtonInfo::ScrollerBackground},
    {"SCROLLERHEAD", &ButtonInfo::ScrollerHead},
    {"SCROLLERHEADLT", &ButtonInfo::ScrollerHeadLT},
    {"SCROLLERHEADRB", &ButtonInfo::ScrollerHeadRB},
};

constexpr ElementAttribute kPosition[] = {
    {"LEFT", &ButtonInfo::Left, kScaled},
    {"TOP", &ButtonInfo::Top, kScaled},
    {"WIDTH", &ButtonInfo::Width, kScaled},
    {"HEIGHT", &ButtonInfo::Height, kScaled},
};

constexpr ElementAttribute kFunction[] = {
    {"FUNCTIONNAME", &ButtonInfo::FunctionName},
    {"FUNCTIONVALUE", &ButtonInfo::FunctionValue},
};

constexpr ElementAttribute kValues[] = {
    {"PHASES", &ButtonInfo::Phases},
    {"MIN", &ButtonInfo::Min},
    {"MAX", &ButtonInfo::Max},
    {"MED", &ButtonInfo::Med},
    {"POINTERMIN", &ButtonInfo::PointerMin, kScaled},
    {"POINTERMAX", &ButtonInfo::PointerMax, kScaled},
    {"POINTERMED", &ButtonInfo::PointerMed, kScaled},
    {"ORIENTATION", &ButtonInfo::Orientation},
    {"POINTERWIDTH", &ButtonInfo::PointerWidth, kScaled},
    {"POINTERHEIGHT", &ButtonInfo::PointerHeight, kScaled},
    {"DEFAULTPHASE", &ButtonInfo::DefaultPhase},
    {"UPPERCURVE", &ButtonInfo::UpperCurve},
    {"LOWERCURVE", &ButtonInfo::LowerCurve},
    {"DIRECTION", &ButtonInfo::Direction},
    // Not scaled even for a scroller, where it is a pixel position: existing skins allow for that.
    {"STARTWERT", &ButtonInfo::StartWert},
    {"BEHAVE", &ButtonInfo::Behave},
    {"SCROLLHEADMINSIZE", &ButtonInfo::ScrollHeadMinSize, kScaled},
};

constexpr std::pair<std::string_view, std::span<const ElementAttribute>> kChildGroups[] = {
    {"RESIZE", kResize},     {"SOURCE", kSource}, {"POSITION", kPosition},
    {"FUNCTION", kFunction}, {"VALUES", kValues},
};

constexpr Long kDefaultQuickTipWait = 600;

/// Each resolution class has its images in a subfolder beside where the description names them.
std::string inSkinFolder(std::string_view path, const Settings& settings) {
    const auto folder = firstCharacters(path, InStrLast(path, "\\"));
    return std::string(folder).append(settings.SkinFolder).append(path.substr(folder.size()));
}

TextPair readShortcut(const XmlElement& child) {
    const auto entry = [&](std::string_view test, std::string_view attribute) {
        return attributeText(child, test).empty() ? "" : attributeText(child, attribute);
    };
    return {entry("KEY", "KEY1"), entry("CHANGE", "CHANGE1")};
}

void readChildGroup(const XmlElement& child, const Settings& settings, ButtonInfo& element) {
    const auto group = baseName(child);
    for (const auto& [tag, attributes] : kChildGroups)
        if (equalsNoCase(group, tag))
            readAttributes(child, attributes, settings, element);

    if (equalsNoCase(group, "SHORTCUT"))
        element.Shortcut.push_back(readShortcut(child));
    if (equalsNoCase(group, "SPECIAL"))
        for (const auto& attribute : child.attributes)
            element.Values.push_back({attribute.name, attribute.value});
}

} // namespace

BitmapInfo readBitmapRecord(const XmlElement& item, const BitmapInfo& templateRecord,
                            std::string_view sceneName, const Settings& settings) {
    BitmapInfo bitmap = templateRecord;
    bitmap.Name = baseName(item);
    bitmap.Scene = sceneName;
    readAttributes(item, kBitmap, settings, bitmap);

    for (const XmlElement& child : item.children) {
        if (equalsNoCase(baseName(child), "SOURCEPOSITION")) {
            readAttributes(child, kSourcePosition, settings, bitmap);
            if (const auto path = attributeText(child, "PATH"); !path.empty())
                bitmap.Path = inSkinFolder(path, settings);
        } else if (equalsNoCase(baseName(child), "TEXT")) {
            readAttributes(child, kCaption, settings, bitmap);
        }
    }
    return bitmap;
}

ButtonInfo readElementRecord(const XmlElement& item, std::string_view sceneName,
                             const Settings& settings) {
    ButtonInfo element;
    element.Name = baseName(item);
    element.Scene = sceneName;
    element.State = kPassive;
    element.Order = "last";
    if (attributeText(item, "QUICKTIPWAIT").empty())
        element.QuickTipWait = kDefaultQuickTipWait;
    readAttributes(item, kElement, settings, element);

    for (const XmlElement& child : item.children)
        readChildGroup(child, settings, element);
    return element;
}

} // namespace zomi
