#pragma once

#include "description/persistence.h"
#include "elements/element_window.h"
#include "elements/scrollers.h"
#include "elements/switches.h"
#include "platform/files.h"

namespace zomi {

/// The list of samples or voices. There is one for the library; it remembers its picks from one
/// scene to the next, in mode PLIXA one for each sound category.
class Zm_List final : public ElementWindow {
public:
    Zm_List(Surroundings surroundings, Switches& switches, Scrollers& scrollers,
            Persistence& persistence, Commands& commands, platform::Files& files)
        : ElementWindow(surroundings), switches_(switches), scrollers_(scrollers),
          persistence_(persistence), commands_(commands), files_(files) {}

    void Start() override;
    void unload() override { SampleList.reset(); }

    void AddEntry(std::string_view text);

    /// Fills the list from a file, and selects and reports the remembered entry.
    void Readliste(std::string_view path);

    /// Selects an entry and remembers it, without a command. The index waits for the next
    /// Readliste() when the list is empty or not shown yet.
    void SetListEntryActive(Long index);

    /// Scrolls to where the head of a vertical scroller stands.
    void ScrollList(const ButtonInfo& scroller);

    /// -1 for none.
    Long ListIndex() const { return SampleList ? SampleList->selection() : -1; }
    std::string selectedEntry() const;

    /// Selects as the user would, so a change sends "Listclick". False when the index is refused.
    [[nodiscard]] bool pick(Long index);

    /// False, and nothing scrolls, when there is no such entry.
    bool setTopIndex(Long index);

    /// Where the head of a vertical scroller belongs for the present top entry; nothing when the
    /// formula has no answer, which is with one entry fewer than there are rows.
    std::optional<Long> headPosition(ScrollerAxis scroller) const;

private:
    Long count() const { return SampleList ? SampleList->count() : 0; }
    bool select(Long index);
    Long* currentSlot();
    void syncScroller();
    void showSelection();
    void storeSelection();

    Switches& switches_;
    Scrollers& scrollers_;
    Persistence& persistence_;
    Commands& commands_;
    platform::Files& files_;

    std::unique_ptr<platform::ListBox> SampleList;
    Long VisibleRows = 0;
    Long SavedIndex = 0;
    Long SavedIndexMellow = 0;
    Long SavedIndexAcid = 0;
    Long SavedIndexBass = 0;
    Long SavedIndexXtra = 0;
    /// Restored while the scene is read, when the categories may not have their states back yet.
    std::optional<Long> earlyPick_;
};

} // namespace zomi
