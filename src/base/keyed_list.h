#pragma once

#include "base/numbers.h"
#include "base/text.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zomi {

/// Items under names that compare without case. Looking one up takes constant time and does not
/// allocate.
template <typename Item>
class NameMap {
public:
    /// False, and nothing changes, when the name is taken.
    bool add(std::string_view name, Item item) {
        return items_.try_emplace(std::string(name), std::move(item)).second;
    }

    void remove(std::string_view name) {
        if (const auto found = items_.find(name); found != items_.end())
            items_.erase(found);
    }

    void clear() { items_.clear(); }

    const Item* find(std::string_view name) const {
        const auto found = items_.find(name);
        return found == items_.end() ? nullptr : &found->second;
    }

    bool KeyExists(std::string_view name) const { return find(name) != nullptr; }

private:
    struct NoCase {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return hashNoCase(name); }
        bool operator()(std::string_view a, std::string_view b) const { return equalsNoCase(a, b); }
    };

    std::unordered_map<std::string, Item, NoCase, NoCase> items_;
};

/// Table indexes in the order they were added, each under a name that occurs once.
class KeyedList {
public:
    void add(std::string_view name, Long index) {
        if (byName_.add(name, index))
            order_.push_back(index);
    }

    void remove(std::string_view name) {
        if (const Long* index = byName_.find(name)) {
            std::erase(order_, *index);
            byName_.remove(name);
        }
    }

    void clear() {
        byName_.clear();
        order_.clear();
    }

    bool KeyExists(std::string_view name) const { return byName_.KeyExists(name); }

    /// Visits by position, so the visitor may change the list. Additions wait for the next walk.
    template <typename Visitor>
    void forEach(Visitor visit) const {
        const std::size_t count = order_.size();
        for (std::size_t i = 0; i < count && i < order_.size(); ++i)
            visit(Long{order_[i]});
    }

    /// For visitors that remove the entry they are given.
    template <typename Visitor>
    void forEachBackwards(Visitor visit) const {
        for (std::size_t i = order_.size(); i-- > 0;)
            if (i < order_.size())
                visit(Long{order_[i]});
    }

private:
    NameMap<Long> byName_;
    std::vector<Long> order_;
};

} // namespace zomi
