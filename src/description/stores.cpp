/*
 * Keeps the remembered values of a scope twice: as the marked-up text that is saved, and as a map
 * for quick lookup. Assigning text rebuilds the map by cutting off one entry after another, and
 * putting a value changes both, so the two must not be updated separately. Names are compared
 * without regard to case.
 */
#include "description/stores.h"

namespace zomi {
namespace {

constexpr std::string_view kNameEnd = "#°_#";
constexpr std::string_view kEntryEnd = "%°_%";

struct Entry {
    /// All of the entry's text, markers included.
    std::string_view whole;
    std::string_view name;
    std::string_view value;
};

/// A damaged entry that lacks its end is the rest of the text, and has no value.
Entry takeEntry(std::string_view& text) {
    // The entry's end is sought first, so that a name marker belonging to a later entry is not
    // taken for this one's.
    const auto end = text.find(kEntryEnd);
    const bool complete = end != std::string_view::npos;
    const std::string_view body = text.substr(0, end);

    Entry entry{.whole = complete ? text.substr(0, end + kEntryEnd.size()) : text};
    if (const auto nameEnd = body.find(kNameEnd); nameEnd != std::string_view::npos) {
        entry.name = body.substr(0, nameEnd);
        if (complete)
            entry.value = body.substr(nameEnd + kNameEnd.size());
    }
    // For text that is not empty, whole is not empty either, so the loops that call this come to
    // an end.
    text.remove_prefix(entry.whole.size());
    return entry;
}

} // namespace

void Store::assign(std::string text) {
    text_ = std::move(text);
    values_.clear();
    for (std::string_view rest = text_; !rest.empty();)
        if (const Entry entry = takeEntry(rest); !entry.name.empty())
            values_.add(entry.name, std::string(entry.value));
}

std::string Store::GetStoreValue(std::string_view name) const {
    const std::string* value = values_.find(name);
    return value ? *value : std::string();
}

void Store::put(std::string_view name, std::string_view value) {
    // The old entry is cut out of the text and the new one appended: putting b=5 into a=1, b=2,
    // c=3 leaves a=1, c=3, b=5. Pieces without a name are carried over unchanged.
    if (values_.KeyExists(name)) {
        std::string others;
        for (std::string_view rest = text_; !rest.empty();)
            if (const Entry entry = takeEntry(rest); !equalsNoCase(entry.name, name))
                others += entry.whole;
        text_ = std::move(others);
        values_.remove(name);
    }
    // Otherwise the new entry would become a part of whatever is left open before it.
    const bool leftOpen = !text_.empty() && !text_.ends_with(kEntryEnd);
    // Closing the open entry can give it a value it did not have while incomplete, so the whole
    // text is parsed again instead of only being extended.
    if (leftOpen)
        assign(text_ + std::string(kEntryEnd));
    // Neither name nor value may contain a marker, or the text would be split differently when it
    // is next parsed.
    text_.append(name).append(kNameEnd).append(value).append(kEntryEnd);
    values_.add(name, std::string(value));
}

Store* Stores::ofScope(std::string_view scope) {
    // The two equalizer stores are left out, so no scope word can reach them.
    static constexpr std::pair<std::string_view, Store Stores::*> kScopes[] = {
        {"Global", &Stores::PersistGlobal},   {"Mix", &Stores::PersistMix},
        {"Preset", &Stores::PersistPreset},   {"presetSpecial", &Stores::PersistPresetSpecial},
        {"Gruppe1", &Stores::PersistGruppe1}, {"Gruppe2", &Stores::PersistGruppe2},
        {"Gruppe3", &Stores::PersistGruppe3}, {"Plixa", &Stores::PersistPlixa},
    };
    for (const auto& [word, store] : kScopes)
        if (equalsNoCase(word, scope))
            return &(this->*store);
    return nullptr;
}

} // namespace zomi
