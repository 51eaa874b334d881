#pragma once

#include "base/keyed_list.h"
#include "description/records.h"
#include "platform/window.h"

#include <memory>
#include <vector>

namespace zomi {

class ElementWindow;

/// The windows of the open scene.
struct Stage {
    /// Null while no scene is open, and without a display.
    platform::Frame* FrameForm = nullptr;

    /// A caption that gives no usable font or colour takes those of the one before it.
    platform::TextStyle captionStyle;

    /// An element's FormIndex counts these from 1.
    std::vector<std::shared_ptr<ElementWindow>> ElementForms;

    /// Null unless the element exists and has a window of that class.
    template <typename Window>
    std::shared_ptr<Window> windowOf(const ButtonInfo* element) const {
        if (!element || element->FormIndex < 1 || element->FormIndex > std::ssize(ElementForms))
            return nullptr;
        return std::dynamic_pointer_cast<Window>(
            ElementForms[static_cast<std::size_t>(element->FormIndex - 1)]);
    }
};

/// The elements that each tick works on, under their names.
struct WorkLists {
    KeyedList MatrixHeld;
    KeyedList RunningTables;
    KeyedList ScratchHeld;
    KeyedList VolumeSliders;
    KeyedList SliderDrags;
    KeyedList ScrollerDrags;
    KeyedList FadingElements;
};

} // namespace zomi
