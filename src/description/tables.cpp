/*
 * Looks up display texts and files elements under their scene's ordered lists.
 */
#include "description/tables.h"

namespace zomi {

// The view points into DBTexte or at the caller's key, so it lasts no longer than either.
std::string_view Tables::textFor(std::string_view key) const {
    const std::string* text = DBTexte.find(key);
    return text && !text->empty() ? std::string_view(*text) : key;
}

void Tables::joinSceneList(const ButtonInfo& element) {
    // An unknown scene has index 0, for which find() gives null, and the element is then not
    // listed.
    SzeneInfo* scene = Szenen.find(GetSzeneIndex(element.Scene));
    if (!scene)
        return;
    if (equalsNoCase(element.Order, "first"))
        scene->FirstElements.joined.push_back(element.Name);
    else if (equalsNoCase(element.Order, "second"))
        scene->SecondElements.joined.push_back(element.Name);
    else if (equalsNoCase(element.Order, "last"))
        scene->LastElements.joined.push_back(element.Name);
}

} // namespace zomi
