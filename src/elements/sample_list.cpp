#include "elements/sample_list.h"

#include "platform/text_files.h"

#include <utility>

namespace zomi {
namespace {

constexpr Long kMostEntries = 32767;

} // namespace

void Zm_List::Start() {
    if (!ensureWindow(SampleList, &platform::Frame::createListBox))
        return;

    platform::TextStyle style{{"Arial", 12}, {255, 216, 0}, {0, 0, 77}};
    if (scene_.settings.mode() == Mode::Tavik)
        style.font.size = scaledFontSize(style.font.size);
    else
        style = describedStyle(style);

    // The scroller is laid out by this estimate, so the rows are made as high as it takes to agree.
    const double twipsPerPixel = 1440.0 / scene_.desktop.dotsPerInch();
    const Long height = elementRect().height;
    VisibleRows = roundToLong(height / (style.font.size * 25 / twipsPerPixel)).value_or(0);
    SampleList->setStyle(style, std::max(height / std::max(VisibleRows, 1), 1));

    platform::WindowEvents events = commonEvents(Keys::StayHere);
    events.selectionChanged = [this] { commands_.ExecuteBefehl("Listclick", selectedEntry(), {}); };
    events.doubleClicked = [this] { commands_.ExecuteBefehl("ListDblclick", selectedEntry(), {}); };
    events.pressed = [this](platform::PointerEvent) {
        showSelection();
        storeSelection();
    };
    place(*SampleList, std::move(events));

    if (const auto index = std::exchange(earlyPick_, std::nullopt))
        SetListEntryActive(*index);
}

void Zm_List::AddEntry(std::string_view text) {
    if (SampleList && count() < kMostEntries)
        SampleList->append(text);
}

void Zm_List::Readliste(std::string_view path) {
    if (!SampleList)
        return;
    SampleList->clear();
    for (const std::string& entry : platform::readItems(files_, path))
        AddEntry(entry);

    if (Long* slot = currentSlot()) {
        *slot = std::min(*slot, count() - 1);
        select(*slot);
        setTopIndex(*slot);
    } else {
        select(SavedIndex);
    }
    syncScroller();
    if (count() > 0)
        showSelection();
    storeSelection();
}

void Zm_List::SetListEntryActive(Long index) {
    if (!SampleList) {
        earlyPick_ = index;
        return;
    }
    if (Long* slot = currentSlot())
        *slot = index;
    if (count() == 0)
        return;
    index = std::min(index, count() - 1);
    select(index);
    setTopIndex(index);
    syncScroller();
}

void Zm_List::ScrollList(const ButtonInfo& scroller) {
    const Long hidden = count() - VisibleRows;
    if (!scroller.isVertical() || hidden <= 0)
        return;

    const double step = (static_cast<double>(scroller.Height) - scroller.PointerHeight) / hidden;
    if (scroller.StartWert == scroller.PointerHeight / 2 || step == 0) {
        setTopIndex(0);
        return;
    }
    const double top = (scroller.StartWert - scroller.PointerHeight / 2.0) / step;
    setTopIndex(top > hidden - 1 ? hidden : roundToLong(top).value_or(-1));
}

std::string Zm_List::selectedEntry() const {
    return SampleList ? SampleList->entry(ListIndex()) : std::string();
}

bool Zm_List::pick(Long index) {
    const Long before = ListIndex();
    if (!select(index))
        return false;
    if (index != before)
        commands_.ExecuteBefehl("Listclick", selectedEntry(), {});
    return true;
}

bool Zm_List::select(Long index) {
    if (!SampleList || index < -1 || index >= count())
        return false;
    SampleList->select(index);
    return true;
}

bool Zm_List::setTopIndex(Long index) {
    if (index < 0 || index >= count())
        return false;
    SampleList->setTopIndex(index);
    return true;
}

std::optional<Long> Zm_List::headPosition(ScrollerAxis scroller) const {
    const Long places = count() - VisibleRows + 1;
    if (!SampleList || places == 0)
        return std::nullopt;
    const double travel = static_cast<double>(scroller.length) - scroller.head;
    return roundToLong(travel / places * SampleList->topIndex() + scroller.head / 2.0);
}

Long* Zm_List::currentSlot() {
    if (scene_.settings.mode() != Mode::Plixa)
        return &SavedIndex;
    const std::pair<std::string_view, Long*> categories[] = {{"MELLOW", &SavedIndexMellow},
                                                             {"ACID", &SavedIndexAcid},
                                                             {"BASS", &SavedIndexBass},
                                                             {"XTRA", &SavedIndexXtra}};
    for (const auto& [name, slot] : categories)
        if (switches_.isActive(name))
            return slot;
    return nullptr;
}

void Zm_List::syncScroller() {
    constexpr std::string_view kName = "SCROLLER1";
    const ButtonInfo* scroller = scene_.tables.Buttons.find(kName);
    if (!scroller || scene_.settings.mode() != Mode::Plixa)
        return;
    const ScrollerAxis axis{.length = scene_.values.number(kName, "height").value_or(0),
                            .head = scene_.values.number(kName, "pointerheight").value_or(0)};
    if (const auto centre = headPosition(axis))
        scene_.values.SetWert(kName, "startwert", std::to_string(*centre));
    scrollers_.PaintScroller(*scroller);
}

void Zm_List::showSelection() {
    if (!scene_.related.HasRelated)
        return;
    scene_.related.showCaption(selectedEntry());
    commands_.ExecuteBefehl("SetzeName", selectedEntry(), {});
}

void Zm_List::storeSelection() {
    const ButtonInfo* element = scene_.tables.Buttons.find(ElementName);
    if (!SampleList || !element || element->Persistent.empty())
        return;
    const Long index = ListIndex();
    persistence_.SetPersistentValue(ElementName, std::to_string(index));
    if (Long* slot = currentSlot())
        *slot = index;
}

} // namespace zomi
