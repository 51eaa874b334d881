#pragma once

#include "base/interface.h"

#include <optional>
#include <string>

namespace zomi::platform {

struct FileRequest {
    std::string title;
    /// Descriptions and patterns in turn, as in "Speech settings|*.zmv|All files|*.*".
    std::string filter;
    /// The folder to begin in when opening; the proposed file when saving.
    std::string location;
};

/// Each call returns when the user has closed the box, and delivers events meanwhile, so the host
/// may re-enter. Without a display it returns at once. Host thread only.
class Dialogs : public Interface {
public:
    virtual void showMessage(std::string text) = 0;

    virtual std::optional<std::string> chooseFileToOpen(FileRequest request) = 0;

    /// A name typed without an extension gets that of the filter's first pattern.
    virtual std::optional<std::string> chooseFileToSave(FileRequest request) = 0;
};

} // namespace zomi::platform
