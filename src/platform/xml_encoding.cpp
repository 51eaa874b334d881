#include "platform/xml_encoding.h"

#include "base/encoding.h"
#include "base/text.h"

namespace zomi::platform {
namespace {

using namespace std::string_view_literals;

std::string fromUtf16Bytes(std::string_view bytes, bool highByteFirst) {
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        units[i] = static_cast<char16_t>(highByteFirst ? first << 8 | second : second << 8 | first);
    }
    return fromUtf16(std::u16string_view(units).substr(units.starts_with(u'\uFEFF') ? 1 : 0));
}

bool declaresSingleBytes(std::string_view bytes) {
    if (!bytes.starts_with("<?xml"))
        return false;
    const std::string_view declaration = bytes.substr(0, bytes.find('>'));
    return containsNoCase(declaration, "encoding") && !containsNoCase(declaration, "utf");
}

} // namespace

std::string decodeXml(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("<\0"sv))
        return fromUtf16Bytes(bytes, false);
    if (bytes.starts_with("\xFE\xFF") || bytes.starts_with("\0<"sv))
        return fromUtf16Bytes(bytes, true);
    if (constexpr auto kMark = "\xEF\xBB\xBF"sv; bytes.starts_with(kMark))
        bytes.remove_prefix(kMark.size());
    else if (declaresSingleBytes(bytes))
        return fromAnsi(bytes); // Windows-1252 has every printable character of ISO-8859-1.

    // A file from an editor that knows no UTF-8 often declares nothing.
    const bool isUtf8 = fromUtf16(toUtf16(bytes)) == bytes;
    return isUtf8 ? std::string(bytes) : fromAnsi(bytes);
}

} // namespace zomi::platform
