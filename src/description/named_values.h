#pragma once

#include "base/trace.h"
#include "description/tables.h"

#include <optional>
#include <string>

namespace zomi {

/// An element's values by name: those of its SPECIAL group first, then a fixed set of its fields.
class NamedValues {
public:
    NamedValues(Tables& tables, const Trace& trace) : tables_(tables), trace_(trace) {}

    /// Numbers come as decimal text. Nothing for an unknown element or value name.
    std::optional<std::string> GetWert(std::string_view elementName, std::string_view valueName);

    /// Never adds a value, and neither repaints nor stores anything.
    void SetWert(std::string_view elementName, std::string_view valueName, std::string value);

    /// An absent value reads as empty text.
    std::string text(std::string_view elementName, std::string_view valueName);

    /// An absent value reads as 0; nothing for one that is no number.
    std::optional<Long> number(std::string_view elementName, std::string_view valueName);

private:
    Tables& tables_;
    const Trace& trace_;
};

} // namespace zomi
