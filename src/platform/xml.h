#pragma once

#include "base/interface.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zomi::platform {

struct XmlAttribute {
    std::string name;
    std::string value;
};

/// Attributes and child elements stand in document order; text and comments are left out.
struct XmlElement {
    std::string tag;
    std::vector<XmlAttribute> attributes;
    std::vector<XmlElement> children;
};

class XmlParser : public Interface {
public:
    /// Elements nested deeper are left out, so a tree can be walked by recursion.
    static constexpr int kDeepestNesting = 64;

    /// The root element of a document in UTF-8, UTF-16, ISO-8859-1 or Windows-1252, with all text
    /// in UTF-8; nothing for a malformed one. Never expands entities that a DTD defines.
    virtual std::optional<XmlElement> parse(std::string_view bytes) = 0;
};

} // namespace zomi::platform
