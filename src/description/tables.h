#pragma once

#include "base/keyed_list.h"
#include "description/records.h"

#include <string>
#include <vector>

namespace zomi {

/// Records numbered from 1, with an index of their names. Number 0 stands for no record. Of two
/// records with one name, the index knows the first.
template <typename Record>
class Table {
public:
    Long count() const { return static_cast<Long>(records_.size()); }

    Record* find(Long number) {
        return number >= 1 && number <= count() ? &records_[static_cast<std::size_t>(number - 1)]
                                                : nullptr;
    }

    Record* find(std::string_view name) { return find(numberOf(name)); }

    Long numberOf(std::string_view name) const {
        const Long* number = index_.find(name);
        return number ? *number : 0;
    }

    Long append(Record record) {
        index_.add(record.Name, count() + 1);
        records_.push_back(std::move(record));
        return count();
    }

    void assign(std::vector<Record> records) {
        records_ = std::move(records);
        index_.clear();
        completeIndex();
    }

    void clear() { assign({}); }

    /// The record stays, but is not found by name until the index is completed again.
    void removeFromIndex(std::string_view name) { index_.remove(name); }

    void completeIndex() {
        Long number = 0;
        for (const Record& record : records_)
            index_.add(record.Name, ++number);
    }

    const std::vector<Record>& records() const { return records_; }
    auto begin() { return records_.begin(); }
    auto end() { return records_.end(); }

private:
    std::vector<Record> records_;
    NameMap<Long> index_;
};

/// The description of the application, with the records of all its scenes.
struct Tables {
    AppInfo AppData;
    Table<SzeneInfo> Szenen;
    Table<BitmapInfo> Bitmaps;
    /// Writable copies of rollover bitmaps, which the cross-fade blends into.
    Table<BitmapInfo> TargetBitmaps;
    Table<ButtonInfo> Buttons;
    NameMap<std::string> DBTexte;

    /// Changes whenever records are read anew or their scene goes away. Work that hands control to
    /// the host compares it afterwards, and gives up when it has been overtaken.
    unsigned generation = 0;

    Long GetSzeneIndex(std::string_view name) const { return Szenen.numberOf(name); }

    /// The text under a key; the key itself when there is none.
    std::string_view textFor(std::string_view key) const;

    /// Adds an element to the list of its scene that its ORDER word names, if any.
    void joinSceneList(const ButtonInfo& element);

    /// Calls visit(number) for each element in turn. The visitor may hand control to the host; the
    /// walk ends, and answers false, when the records have been replaced meanwhile.
    template <typename Visitor>
    bool forEachElement(Visitor visit) {
        const unsigned began = generation;
        for (Long number = 1; number <= Buttons.count() && generation == began; ++number)
            visit(number);
        return generation == began;
    }
};

} // namespace zomi
