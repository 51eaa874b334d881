#pragma once

#include "description/named_values.h"
#include "elements/scrollers.h"
#include "elements/user_input.h"

namespace zomi {

/// Lets a scroller's head follow the pointer, at the offset at which it was grabbed.
class ScrollerDragging {
public:
    ScrollerDragging(Tables& tables, NamedValues& values, Stage& stage, Scrollers& scrollers,
                     UserInput& input, Commands& commands)
        : tables_(tables), values_(values), stage_(stage), scrollers_(scrollers), input_(input),
          commands_(commands) {}

    /// Begins a drag at the pointer; true when the pointer is on the head.
    static bool grab(ButtonInfo& scroller, Point pointer);

    /// One tick of a drag.
    void ScrollerDrag(Long index);

private:
    /// False when this tick is to report nothing.
    bool followPointer(ButtonInfo& scroller, ScrollerAxis axis, Long pointer);
    void ScrollRelatedList(const ButtonInfo& scroller);

    Tables& tables_;
    NamedValues& values_;
    Stage& stage_;
    Scrollers& scrollers_;
    UserInput& input_;
    Commands& commands_;
};

} // namespace zomi
