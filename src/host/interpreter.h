#pragma once

#include "base/keyed_list.h"
#include "description/host_events.h"
#include "elements/commands.h"
#include "host/nesting.h"

#include <functional>

namespace zomi {

struct Command {
    std::string word;
    std::string value;
    Point position;
};

/// What each command word does. A word that is not here only reaches the host.
using WordTable = NameMap<std::function<void(const Command&)>>;

/// Tells the host of each command, and then performs it.
class Interpreter final : public Commands {
public:
    Interpreter(const PresetState& preset, HostEvents& host) : preset_(preset), host_(host) {}

    WordTable words;

    /// These run before the word itself, and only for commands that are forwarded.
    WordTable hooks;

    void ExecuteBefehl(std::string word, std::string value, Point position) override;

    /// Pairs words and values item by item. When there are values, their number decides how many
    /// commands run.
    void ExecuteBefehle(std::string wordList, std::string valueList, Point position) override;

private:
    const PresetState& preset_;
    HostEvents& host_;
    Nesting nesting_;
};

} // namespace zomi
