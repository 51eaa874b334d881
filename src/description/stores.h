#pragma once

#include "base/keyed_list.h"

#include <string>

namespace zomi {

/// The remembered values of one scope, as the line of text that files hold.
class Store {
public:
    const std::string& text() const { return text_; }
    void assign(std::string text);

    /// Empty when there is no such entry.
    std::string GetStoreValue(std::string_view name) const;

    /// The entry then stands last.
    void put(std::string_view name, std::string_view value);

private:
    std::string text_;
    /// Spares a scene of many persistent elements one search of the text for each.
    NameMap<std::string> values_;
};

/// One set for the whole library: every scene's persistence file is read into these.
struct Stores {
    Store PersistGlobal;
    Store PersistMix;
    Store PersistPreset;
    Store PersistGruppe1;
    Store PersistGruppe2;
    Store PersistGruppe3;
    Store PersistPresetSpecial;
    /// These two hold an equalizer state and no entries.
    Store EqPreset1;
    Store EqPreset2;
    /// Holds the matrix text.
    Store PersistPlixa;

    /// The store that a PERSISTENT word selects; null for any other word.
    Store* ofScope(std::string_view scope);
};

} // namespace zomi
