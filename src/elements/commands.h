#pragma once

#include "base/geometry.h"
#include "base/interface.h"

#include <string>
#include <string_view>

namespace zomi {

/// Between the commands of a list, and between their values.
constexpr std::string_view kListSeparator = "%&%";

/// Between the items inside one value.
constexpr std::string_view kItemSeparator = "$%$";

/// The one way to make something happen. The host hears of a command first and may do anything
/// meanwhile, so no reference into the tables is good after either call.
class Commands : public Interface {
public:
    /// position is that of the press which the command comes from.
    virtual void ExecuteBefehl(std::string word, std::string value, Point position) = 0;
    virtual void ExecuteBefehle(std::string wordList, std::string valueList, Point position) = 0;
};

/// Set while a preset file is being applied.
struct PresetState {
    bool PresetLoading = false;
    bool EqualizerApplying = false;
};

} // namespace zomi
