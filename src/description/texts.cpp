/*
 * Reads the application's text file into a map in one pass, gathering lines until the next key
 * shows that the current text is complete.
 */
#include "description/texts.h"

#include "platform/text_files.h"

#include <utility>

namespace zomi {
namespace {

void ReadTexte(platform::Files& files, std::string_view path, NameMap<std::string>& texts,
               const Trace& trace) {
    const TraceScope scope(trace, "ReadTexte");
    std::string key;
    std::string text;
    const auto finishEntry = [&] {
        // The exchange leaves text empty for the next key. A key without lines is not added.
        if (!key.empty() && !text.empty())
            texts.add(key, std::exchange(text, {}));
    };

    for (std::string& item : platform::readItems(files, path)) {
        if (withoutFirst(item, 1).starts_with('_')) {
            finishEntry();
            key = std::move(item);
        } else {
            // The items "T_a", "one", "two" store "one\r\ntwo" under "T_a".
            text.append(text.empty() ? "" : "\r\n").append(item);
        }
    }
    // No key follows the last text, so it has to be stored here.
    finishEntry();
}

} // namespace

void ReadDBTexte(Tables& tables, const Settings& settings, platform::Files& files,
                 const Trace& trace) {
    const TraceScope scope(trace, "ReadDBTexte");
    if (!tables.AppData.TextPath.empty())
        ReadTexte(files, settings.inAppPath(tables.AppData.TextPath), tables.DBTexte, trace);
}

} // namespace zomi
