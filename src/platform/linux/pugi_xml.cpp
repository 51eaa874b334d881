/*
 * Parses XML with pugixml and turns the result into a tree of XmlElement that holds names,
 * attributes and child elements, but no text.
 */
#include "platform/linux/services.h"
#include "platform/xml_encoding.h"

#include <pugixml.hpp>

namespace zomi::platform {
namespace {

XmlElement convert(pugi::xml_node node, int depth) {
    XmlElement element{node.name()};
    for (const pugi::xml_attribute attribute : node.attributes())
        element.attributes.push_back({attribute.name(), attribute.value()});
    // The root has depth 1. An element at the limit is kept without its children, which bounds the
    // recursion.
    if (depth < XmlParser::kDeepestNesting)
        for (const pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element)
                element.children.push_back(convert(child, depth + 1));
    return element;
}

class PugiXml final : public XmlParser {
public:
    std::optional<XmlElement> parse(std::string_view bytes) override {
        // Must outlive the document, which is parsed in place and keeps pointers into this text.
        std::string text = decodeXml(bytes);
        pugi::xml_document document;
        if (!document.load_buffer_inplace(text.data(), text.size(), pugi::parse_default,
                                          pugi::encoding_utf8))
            return std::nullopt;
        // pugixml would let a second root pass.
        const pugi::xml_node root = document.document_element();
        // The default options drop comments and processing instructions, so one after the root
        // does not make the document fail.
        return root.next_sibling() ? std::nullopt : std::optional(convert(root, 1));
    }
};

} // namespace

std::unique_ptr<XmlParser> createXmlParser() {
    return std::make_unique<PugiXml>();
}

} // namespace zomi::platform
