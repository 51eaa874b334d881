#pragma once

#include "platform/windows/native_window.h"

// The system's list box and edit control. Null when the system refuses.

namespace zomi::platform::win32 {

std::unique_ptr<ListBox> createListBox(const std::shared_ptr<NativeWindow>& parent);
std::unique_ptr<TextBox> createTextBox(const std::shared_ptr<NativeWindow>& parent);

} // namespace zomi::platform::win32
