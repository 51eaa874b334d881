/*
 * Feeds small documents to the platform's XML parser and compares the resulting tree, written as
 * one line by outline, with the expected text. The cases cover encodings, what is left out of the
 * tree, malformed input, entities and extreme depth. A document that is refused gives an empty
 * optional.
 */
#include "base/encoding.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

namespace zomi::platform {
namespace {

std::optional<XmlElement> parse(std::string_view bytes) {
    return createPlatform().xml->parse(bytes);
}

// Writes the tag, the attributes and then each child in brackets, so that <a b='1'><c/></a>
// becomes "a b=1(c)".
std::string outline(const XmlElement& element) {
    std::string text = element.tag;
    for (const XmlAttribute& attribute : element.attributes)
        text += " " + attribute.name + "=" + attribute.value;
    for (const XmlElement& child : element.children)
        text += "(" + outline(child) + ")";
    return text;
}

std::string inUtf16(std::string_view text, bool highByteFirst) {
    std::string bytes;
    // The byte order mark goes first. Each unit gives two bytes, and the cast keeps the lower
    // eight bits.
    for (const char16_t unit : u'\uFEFF' + toUtf16(text))
        for (const bool high : {highByteFirst, !highByteFirst})
            bytes += static_cast<char>(high ? unit >> 8 : unit);
    return bytes;
}

TEST(Xml, TextSurvivesEveryEncoding) {
    const std::string body = "<Größe n='Matrixänderung €'/>";
    const auto declared = [&](const std::string& encoding) {
        return "<?xml version='1.0' encoding='" + encoding + "'?>" + body;
    };
    // The euro is no character of ISO 8859-1, so that label has to be read as Windows-1252. The
    // last document declares nothing and is not valid UTF-8, and must be read as Windows-1252 too.
    for (const std::string& bytes :
         {body, "\xEF\xBB\xBF" + body, declared("UTF-8"), inUtf16(declared("UTF-16"), false),
          inUtf16(declared("UTF-16"), true), toAnsi(declared("Windows-1252")),
          toAnsi(declared("iso-8859-1")), toAnsi(body)})
        EXPECT_EQ(outline(parse(bytes).value_or(XmlElement{})), "Größe n=Matrixänderung €")
            << bytes;
}

TEST(Xml, OnlyElementsCountAndAllStandsInDocumentOrder) {
    const auto root = parse("<!-- a --><r z=' 1 ' a='&lt;&#228;'> text <b/><!-- <x/> -->"
                            "<![CDATA[<y/>]]><?p q?><a><c/></a></r><!-- b -->\r\n");
    EXPECT_EQ(outline(root.value()), "r z= 1  a=<ä(b)(a(c))");
}

TEST(Xml, AMalformedDocumentGivesNothing) {
    for (const char* bytes :
         {"", "text", "<a>", "<a></b>", "<a b=1/>", "<a b='1/>", "<a/><b/>", "\xFF\xFE<"})
        EXPECT_FALSE(parse(bytes)) << bytes;
}

TEST(Xml, EntitiesOfADtdAreNeverExpanded) {
    const auto root = parse("<!DOCTYPE a [<!ENTITY e 'expanded'>]><a b='&e;'/>");
    // Refusing the document and leaving the reference as it stands are both accepted.
    EXPECT_TRUE(!root || outline(*root) == "a b=&e;");
    EXPECT_TRUE(parse("<!DOCTYPE a SYSTEM 'missing.dtd'><a/>"));
}

TEST(Xml, DeepNestingIsCutOff) {
    std::string bytes;
    for (const char* tag : {"<a>", "</a>"})
        for (int level = 0; level < 300'000; ++level)
            bytes += tag;
    // The parse must succeed with 300000 levels and drop what lies too deep. The root counts as
    // level 1.
    const XmlElement root = parse(bytes).value();
    int depth = 1;
    for (const XmlElement* at = &root; !at->children.empty(); at = &at->children.front())
        ++depth;
    EXPECT_EQ(depth, XmlParser::kDeepestNesting);
}

} // namespace
} // namespace zomi::platform
