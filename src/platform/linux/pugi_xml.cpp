#include "base/encoding.h"
#include "base/text.h"
#include "platform/linux/services.h"

#include <pugixml.hpp>

namespace zomi::platform {
namespace {

/// pugixml knows no Windows-1252, of which ISO-8859-1 has all the printable characters in common.
bool declaresAnsi(std::string_view bytes) {
    if (!bytes.starts_with("<?xml"))
        return false;
    const auto declaration = bytes.substr(0, std::min<std::size_t>(bytes.find("?>"), 200));
    return containsNoCase(declaration, "windows-1252") || containsNoCase(declaration, "ISO-8859-1");
}

XmlElement convert(pugi::xml_node node, int depth) {
    XmlElement element{node.name()};
    for (const pugi::xml_attribute attribute : node.attributes())
        element.attributes.push_back({attribute.name(), attribute.value()});
    if (depth < XmlParser::kDeepestNesting)
        for (const pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element)
                element.children.push_back(convert(child, depth + 1));
    return element;
}

class PugiXml final : public XmlParser {
public:
    std::optional<XmlElement> parse(std::string_view bytes) override {
        std::string converted;
        auto encoding = pugi::encoding_auto;
        if (declaresAnsi(bytes)) {
            bytes = converted = fromAnsi(bytes);
            encoding = pugi::encoding_utf8;
        }
        pugi::xml_document document;
        if (!document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, encoding))
            return std::nullopt;
        return convert(document.document_element(), 1);
    }
};

} // namespace

std::unique_ptr<XmlParser> createXmlParser() {
    return std::make_unique<PugiXml>();
}

} // namespace zomi::platform
