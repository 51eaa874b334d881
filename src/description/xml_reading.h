#pragma once

#include "description/settings.h"
#include "platform/xml.h"

#include <span>
#include <vector>

// What the readers of the application XML and the scene XML share.

namespace zomi {

using platform::XmlElement;

/// The tag without a namespace prefix.
std::string_view baseName(const XmlElement& element);

/// Null when the element lacks it.
const std::string* findAttribute(const XmlElement& element, std::string_view name);

/// Empty when the element lacks it.
std::string attributeText(const XmlElement& element, std::string_view name);

/// In document order, root included. "DEFAULT/BITMAP" selects the elements BITMAP whose parent is
/// an element DEFAULT.
std::vector<const XmlElement*> getElementsByTagName(const XmlElement& root, std::string_view name);

/// The children of all groups of that name: one for each record to be made. Those named DEFAULT
/// are templates, and count only in the groups below DEFAULT.
std::vector<const XmlElement*> groupItems(const XmlElement& root, std::string_view groupName);

/// Which field of a record an attribute fills.
template <typename Record>
struct Attribute {
    enum Scaling { AsWritten, Scaled };

    constexpr Attribute(std::string_view attribute, std::string Record::*field)
        : name(attribute), text(field) {}

    constexpr Attribute(std::string_view attribute, Long Record::*field, Scaling how = AsWritten)
        : name(attribute), number(field), scaling(how) {}

    std::string_view name;
    std::string Record::*text = nullptr;
    Long Record::*number = nullptr;
    Scaling scaling = AsWritten;
};

/// An attribute that is missing, empty or not the number it should be leaves its field alone.
template <typename Record>
void readAttributes(const XmlElement& element,
                    std::type_identity_t<std::span<const Attribute<Record>>> attributes,
                    const Settings& settings, Record& record) {
    for (const auto& attribute : attributes) {
        const std::string* value = findAttribute(element, attribute.name);
        if (!value || value->empty())
            continue;
        if (attribute.text) {
            record.*attribute.text = *value;
        } else if (const auto number = toLong(*value)) {
            const bool scaled = attribute.scaling == Attribute<Record>::Scaled;
            assignIfAny(record.*attribute.number, scaled ? settings.scaled(*number) : number);
        }
    }
}

} // namespace zomi
