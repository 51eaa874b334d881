#include "platform/windows/xml_screening.h"

#include "platform/xml.h"

#include <utility>

namespace zomi::platform::win32 {
namespace {

constexpr std::size_t kUnclosed = std::string_view::npos;

/// The length of the comment, character data or instruction that text begins with; 0 for none.
std::size_t asideLength(std::string_view text) {
    constexpr std::pair<std::string_view, std::string_view> kAsides[] = {
        {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};
    for (const auto& [opening, closing] : kAsides) {
        if (text.starts_with(opening)) {
            const std::size_t end = text.find(closing, opening.size());
            return end == kUnclosed ? kUnclosed : end + closing.size();
        }
    }
    return 0;
}

/// The length of the tag that text begins with, or of the DTD with the declarations inside it.
std::size_t tagLength(std::string_view text) {
    int open = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (character == '"' || character == '\'') {
            at = text.find(character, at + 1);
            if (at == kUnclosed)
                break;
        } else if (character == '<') {
            const std::size_t aside = asideLength(text.substr(at));
            if (aside == kUnclosed)
                break;
            if (aside)
                at += aside - 1;
            else
                ++open;
        } else if (character == '>' && --open == 0) {
            return at + 1;
        }
    }
    return kUnclosed;
}

} // namespace

std::optional<std::string> screenXml(std::string_view text) {
    std::string kept;
    int depth = 0;
    while (!text.empty()) {
        std::size_t length = std::min(text.find('<'), text.size());
        const bool isMarkup = length == 0;
        const std::size_t aside = asideLength(text);
        if (isMarkup)
            length = aside ? aside : tagLength(text);
        if (length == kUnclosed)
            return std::nullopt;
        const std::string_view piece = text.substr(0, length);
        text.remove_prefix(length);
        if (aside || piece.starts_with("<!"))
            continue;

        const bool isEndTag = piece.starts_with("</");
        if (isMarkup && !isEndTag)
            ++depth;
        if (depth <= XmlParser::kDeepestNesting)
            kept += piece;
        if (isMarkup && (isEndTag || piece.ends_with("/>")))
            --depth;
    }
    // Pieces that did not touch before must not come together as a new declaration.
    if (kept.find("<!") != std::string::npos)
        return std::nullopt;
    return kept;
}

} // namespace zomi::platform::win32
