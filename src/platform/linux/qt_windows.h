#pragma once

#include "platform/linux/native_window.h"

// All of these need a running toolkit.

namespace zomi::platform {

std::unique_ptr<Frame> makeFrame(WindowGroup& group);
std::unique_ptr<ListBox> makeListBox(WindowGroup& group, NativeWindow& parent);
std::unique_ptr<TextBox> makeTextBox(WindowGroup& group, NativeWindow& parent);

} // namespace zomi::platform
