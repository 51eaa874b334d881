#pragma once

#include "elements/equalizer.h"
#include "elements/sample_list.h"
#include "elements/sliders.h"

namespace zomi {

/// Brings elements and their persistence stores into agreement.
class StoredValues {
public:
    StoredValues(Tables& tables, Persistence& persistence, Painter& painter, Sliders& sliders,
                 Zm_EQ& equalizer, Zm_List& list, const Trace& trace)
        : tables_(tables), persistence_(persistence), painter_(painter), sliders_(sliders),
          equalizer_(equalizer), list_(list), trace_(trace) {}

    /// The element takes its stored value; when there is none, its present one is stored. Nothing
    /// is painted.
    void UebertragePersistenz(Long index);

    /// UebertragePersistenz() and a repaint, if the element belongs to that scope.
    void ApplyPersistence(std::string_view scope, Long index);

private:
    enum class Kind { None, Slider, Button, Equalizer, List };

    static Kind kindOf(const ButtonInfo& element);
    void store(const ButtonInfo& element, Kind kind);
    void restore(ButtonInfo& element, Kind kind, const std::string& value);

    Tables& tables_;
    Persistence& persistence_;
    Painter& painter_;
    Sliders& sliders_;
    Zm_EQ& equalizer_;
    Zm_List& list_;
    const Trace& trace_;
};

} // namespace zomi
