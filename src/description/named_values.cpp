#include "description/named_values.h"

namespace zomi {
namespace {

struct FixedValue {
    std::string_view name;
    Long ButtonInfo::*number = nullptr;
    std::string ButtonInfo::*text = nullptr;
    bool settable = true;
};

constexpr FixedValue kFixedValues[] = {
    {.name = "min", .number = &ButtonInfo::Min, .settable = false},
    {.name = "max", .number = &ButtonInfo::Max, .settable = false},
    {.name = "pointerposition", .number = &ButtonInfo::PointerPosition},
    {.name = "pointerwidth", .number = &ButtonInfo::PointerWidth, .settable = false},
    {.name = "pointerheight", .number = &ButtonInfo::PointerHeight, .settable = false},
    {.name = "startwert", .number = &ButtonInfo::StartWert},
    {.name = "state", .text = &ButtonInfo::State},
    {.name = "subtyp", .text = &ButtonInfo::SubTyp},
    {.name = "height", .number = &ButtonInfo::Height},
    {.name = "left", .number = &ButtonInfo::Left},
    {.name = "width", .number = &ButtonInfo::Width},
    {.name = "top", .number = &ButtonInfo::Top},
    {.name = "quicktip", .text = &ButtonInfo::QuickTip},
};

const FixedValue* findFixed(std::string_view name) {
    for (const FixedValue& fixed : kFixedValues)
        if (equalsNoCase(fixed.name, name))
            return &fixed;
    return nullptr;
}

std::string* findSpecial(ButtonInfo& element, std::string_view name) {
    for (TextPair& entry : element.Values)
        if (equalsNoCase(entry.first, name))
            return &entry.second;
    return nullptr;
}

} // namespace

std::optional<std::string> NamedValues::GetWert(std::string_view elementName,
                                                std::string_view valueName) {
    const TraceScope scope(trace_, "GetWert");
    ButtonInfo* element = tables_.Buttons.find(elementName);
    if (!element)
        return std::nullopt;
    if (const std::string* special = findSpecial(*element, valueName))
        return *special;
    if (const FixedValue* fixed = findFixed(valueName))
        return fixed->text ? element->*fixed->text : std::to_string(element->*fixed->number);
    return std::nullopt;
}

void NamedValues::SetWert(std::string_view elementName, std::string_view valueName,
                          std::string value) {
    const TraceScope scope(trace_, "SetWert");
    ButtonInfo* element = tables_.Buttons.find(elementName);
    if (!element)
        return;
    if (std::string* special = findSpecial(*element, valueName)) {
        *special = std::move(value);
    } else if (const FixedValue* fixed = findFixed(valueName); fixed && fixed->settable) {
        if (fixed->text)
            element->*fixed->text = std::move(value);
        else
            assignIfAny(element->*fixed->number, toLong(value));
    }
}

std::string NamedValues::text(std::string_view elementName, std::string_view valueName) {
    return GetWert(elementName, valueName).value_or("");
}

std::optional<Long> NamedValues::number(std::string_view elementName, std::string_view valueName) {
    const auto value = GetWert(elementName, valueName);
    return value ? toLong(*value) : 0;
}

} // namespace zomi
