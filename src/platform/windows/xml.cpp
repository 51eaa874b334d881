/*
 * Parses XML with the system's MSXML and copies the result into plain XmlElement trees, so no COM
 * object outlives a call. The bytes are decoded and screened first, and the system's parser sees
 * only what the screening keeps.
 */
#include "platform/windows/com.h"
#include "platform/windows/services.h"
#include "platform/windows/xml_screening.h"
#include "platform/xml_encoding.h"

#include <msxml.h>

namespace zomi::platform::win32 {
namespace {

ComPtr<IXMLDOMDocument> createDocument() {
    CLSID classId;
    if (FAILED(CLSIDFromProgID(L"microsoft.xmldom", &classId)))
        return nullptr;
    auto document = createObject<IXMLDOMDocument>(classId, IID_IXMLDOMDocument);
    // Loading synchronously means the tree is complete when loadXML() returns. A document that
    // refuses one of these settings is not used.
    if (!document || FAILED(document->put_async(VARIANT_FALSE)) ||
        FAILED(document->put_resolveExternals(VARIANT_FALSE)) ||
        FAILED(document->put_validateOnParse(VARIANT_FALSE)))
        return nullptr;
    return document;
}

std::string nameOf(IXMLDOMNode& node) {
    BSTR name = nullptr;
    node.get_nodeName(&name);
    return fromBstr(Bstr(name));
}

std::string valueOf(IXMLDOMNode& attribute) {
    // The node's text would come without the blanks at its ends.
    VARIANT value{};
    attribute.get_nodeValue(&value);
    // Bstr takes over the string inside the variant, so the variant must not be cleared as well.
    return V_VT(&value) == VT_BSTR ? fromBstr(Bstr(V_BSTR(&value))) : std::string();
}

// Recursion is bounded, as screening has removed elements below XmlParser::kDeepestNesting.
XmlElement readElement(IXMLDOMNode& node) {
    XmlElement element{nameOf(node)};

    ComPtr<IXMLDOMNamedNodeMap> attributes;
    if (node.get_attributes(&attributes) == S_OK)
        for (ComPtr<IXMLDOMNode> attribute;
             attributes->nextNode(attribute.ReleaseAndGetAddressOf()) == S_OK;)
            element.attributes.push_back({nameOf(*attribute.Get()), valueOf(*attribute.Get())});

    ComPtr<IXMLDOMNode> child;
    node.get_firstChild(&child);
    while (child) {
        if (DOMNodeType type; child->get_nodeType(&type) == S_OK && type == NODE_ELEMENT)
            element.children.push_back(readElement(*child.Get()));
        ComPtr<IXMLDOMNode> next;
        child->get_nextSibling(&next);
        child = next;
    }
    return element;
}

class SystemXmlParser final : public XmlParser {
public:
    std::optional<XmlElement> parse(std::string_view bytes) override {
        const auto text = screenXml(decodeXml(bytes));
        // Declared before the document and the root, so both are released while COM is still
        // available.
        const Apartment apartment;
        const auto document = text ? createDocument() : nullptr;
        VARIANT_BOOL loaded = VARIANT_FALSE;
        ComPtr<IXMLDOMElement> root;
        // Both calls can report failure as S_FALSE, which SUCCEEDED would let pass, hence the
        // comparison with S_OK.
        if (!document || document->loadXML(toBstr(toWide(*text)).get(), &loaded) != S_OK ||
            !loaded || document->get_documentElement(&root) != S_OK)
            return std::nullopt;
        return readElement(*root.Get());
    }
};

} // namespace

std::unique_ptr<XmlParser> createXmlParser() {
    return std::make_unique<SystemXmlParser>();
}

} // namespace zomi::platform::win32
