#include "platform/windows/code_page.h"

namespace zomi::platform::win32 {

std::optional<CodePage> singleByteCodePage(UINT number) {
    CPINFO info;
    if (!GetCPInfo(number, &info) || info.MaxCharSize != 1)
        return std::nullopt;
    CodePage page{};
    for (std::size_t i = 0; i < page.upperHalf.size(); ++i) {
        const char byte = static_cast<char>(0x80 + i);
        wchar_t character = 0;
        // A byte that the code page leaves unassigned stands for itself, as in Windows-1252, so
        // that every file survives being read and written back.
        const bool assigned =
            MultiByteToWideChar(number, MB_ERR_INVALID_CHARS, &byte, 1, &character, 1) == 1 &&
            character >= 0x80;
        page.upperHalf[i] = assigned ? character : static_cast<char32_t>(0x80 + i);
    }
    return page;
}

CodePage codePageOfFiles() {
    return singleByteCodePage(GetACP()).value_or(windows1252());
}

} // namespace zomi::platform::win32
