/*
 * Finds elements and attributes in a parsed XML tree for the readers of records. A search walks
 * the tree depth first and collects pointers, and the group reader filters the children of what it
 * found. The pointers refer into the tree, which must outlive the results. Tags and attribute
 * names are matched exactly, with case and prefix; only the word DEFAULT is recognised in any
 * case.
 */
#include "description/xml_reading.h"

#include "base/text.h"

namespace zomi {
namespace {

struct Selection {
    /// Empty for any parent.
    std::string_view parent;
    std::string_view tag;
    std::vector<const XmlElement*> found;

    void search(const XmlElement& element, std::string_view parentTag) {
        if (element.tag == tag && (parent.empty() || parent == parentTag))
            found.push_back(&element);
        // The walk goes on below a match, so a group nested in another of the same name is found
        // as well.
        for (const XmlElement& child : element.children)
            search(child, element.tag);
    }
};

} // namespace

std::string_view baseName(const XmlElement& element) {
    const auto colon = element.tag.rfind(':');
    // The last colon counts: "a:b:ITEM" gives "ITEM". A tag that ends in a colon gives an empty
    // name, which groupItems() skips.
    return std::string_view(element.tag).substr(colon == std::string::npos ? 0 : colon + 1);
}

const std::string* findAttribute(const XmlElement& element, std::string_view name) {
    for (const auto& attribute : element.attributes)
        if (attribute.name == name)
            return &attribute.value;
    return nullptr;
}

std::string attributeText(const XmlElement& element, std::string_view name) {
    const std::string* value = findAttribute(element, name);
    return value ? *value : std::string();
}

std::vector<const XmlElement*> getElementsByTagName(const XmlElement& root, std::string_view name) {
    Selection selection{.tag = name};
    // "DEFAULT/BITMAP" is split into parent "DEFAULT" and tag "BITMAP". Only the first slash
    // splits, so deeper paths are not supported.
    if (const auto slash = name.find('/'); slash != std::string_view::npos)
        selection = {.parent = name.substr(0, slash), .tag = name.substr(slash + 1)};
    selection.search(root, "");
    return std::move(selection.found);
}

std::vector<const XmlElement*> groupItems(const XmlElement& root, std::string_view groupName) {
    // The group's name decides this, not its place in the tree: for "DEFAULT/BITMAP" children
    // named DEFAULT are kept, for "BITMAP" they are dropped.
    const bool templates = containsNoCase(groupName, "default");
    std::vector<const XmlElement*> items;
    for (const XmlElement* group : getElementsByTagName(root, groupName))
        for (const XmlElement& child : group->children)
            if (!baseName(child).empty() &&
                (templates || !equalsNoCase(baseName(child), "DEFAULT")))
                items.push_back(&child);
    return items;
}

} // namespace zomi
