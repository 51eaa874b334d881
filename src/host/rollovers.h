#pragma once

#include "elements/painter.h"
#include "elements/user_input.h"

namespace zomi {

/// An element's look under the pointer: it comes at once, and fades when the pointer has left.
class Rollovers {
public:
    Rollovers(Tables& tables, WorkLists& work, Painter& painter, const UserInput& input,
              platform::Clock& clock)
        : tables_(tables), work_(work), painter_(painter), input_(input), clock_(clock) {}

    /// The pointer has come onto the element. While scratching, passive elements stay as they are.
    void enter(Long index, bool scratching);

    /// One tick for an entry of FadingElements.
    void FadeRollover(Long index);

private:
    void blend(const ButtonInfo& element, float factor);

    Tables& tables_;
    WorkLists& work_;
    Painter& painter_;
    const UserInput& input_;
    platform::Clock& clock_;
};

} // namespace zomi
