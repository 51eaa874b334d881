#include "base/text.h"
#include "platform/windows/services.h"
#include "platform/windows/win32.h"

#include <cderr.h>
#include <commdlg.h>

#include <algorithm>

namespace zomi::platform::win32 {
namespace {

/// "zmv" for a filter whose first pattern is "*.zmv"; empty for one that names no extension.
std::string firstExtension(std::string_view filter) {
    const auto items = split(filter, "|");
    const std::string pattern = items.size() > 1 ? split(items[1], ";").front() : "";
    const std::size_t dot = pattern.rfind('.');
    if (dot == std::string::npos || pattern.find_first_of("*?", dot) != std::string::npos)
        return {};
    return pattern.substr(dot + 1);
}

std::optional<std::string> chooseFile(decltype(&GetOpenFileNameW) dialog, DWORD flags,
                                      const FileRequest& request, std::string_view folder,
                                      std::string_view name, std::string_view extension) {
    const std::wstring title = toWide(request.title);
    std::wstring filter = toWide(request.filter + "||");
    std::ranges::replace(filter, L'|', L'\0');
    std::wstring start = toWide(folder);
    std::ranges::replace(start, L'/', L'\\');
    const std::wstring defaultExtension = toWide(extension);
    constexpr DWORD kLongestPath = 4096;
    std::wstring file = toWide(name).substr(0, MAX_PATH);
    file.resize(kLongestPath);

    // The working folder is the host's, and the dialog must not move it.
    OPENFILENAMEW settings{.lStructSize = sizeof settings,
                           .hwndOwner = GetActiveWindow(),
                           .lpstrFilter = request.filter.empty() ? nullptr : filter.c_str(),
                           .lpstrFile = file.data(),
                           .nMaxFile = kLongestPath,
                           .lpstrInitialDir = start.empty() ? nullptr : start.c_str(),
                           .lpstrTitle = title.empty() ? nullptr : title.c_str(),
                           .Flags = flags | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
                           .lpstrDefExt = extension.empty() ? nullptr : defaultExtension.c_str()};
    if (dialog(&settings))
        return fromWide(file.c_str());
    // A proposal that is no valid name keeps the dialog from opening at all.
    if (!name.empty() && CommDlgExtendedError() == FNERR_INVALIDFILENAME)
        return chooseFile(dialog, flags, request, folder, {}, extension);
    return std::nullopt;
}

class SystemDialogs final : public Dialogs {
public:
    void showMessage(std::string text) override {
        MessageBoxW(GetActiveWindow(), toWide(text).c_str(), L"Zomi", MB_OK | MB_TASKMODAL);
    }

    std::optional<std::string> chooseFileToOpen(FileRequest request) override {
        return chooseFile(GetOpenFileNameW, OFN_FILEMUSTEXIST, request, request.location, {}, {});
    }

    std::optional<std::string> chooseFileToSave(FileRequest request) override {
        const std::string_view proposal = request.location;
        const std::string_view name = FileNameOnly(proposal);
        return chooseFile(GetSaveFileNameW, OFN_OVERWRITEPROMPT, request,
                          proposal.substr(0, proposal.size() - name.size()), name,
                          firstExtension(request.filter));
    }
};

} // namespace

std::unique_ptr<Dialogs> createDialogs() {
    return std::make_unique<SystemDialogs>();
}

} // namespace zomi::platform::win32
