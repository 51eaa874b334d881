/*
 * Runs command words, singly or as paired lists. A command goes to the host first, then to a hook
 * and then to its entry in the word table. Performing a word may call back in here, so each call
 * counts as a nesting level and is dropped once the limit is hit.
 */
#include "host/interpreter.h"

namespace zomi {

void Interpreter::ExecuteBefehl(std::string word, std::string value, Point position) {
    const Nesting::Level level(nesting_);
    if (!level.allowed())
        return;

    Command command{std::move(word), std::move(value), position};
    if (!preset_.PresetLoading && !equalsNoCase(command.word, "activatebutton")) {
        // Both lookups below use the word that the host gives back, so the host can replace a
        // command or cancel it with a word that has no entry. A changed value is not taken over.
        command.word = host_.EventAuslösen({"ZomiBefehl", command.word, command.value}).value1;
        if (const auto* hook = hooks.find(command.word))
            (*hook)(command);
    }
    if (const auto* perform = words.find(command.word))
        (*perform)(command);
}

void Interpreter::ExecuteBefehle(std::string wordList, std::string valueList, Point position) {
    const auto items = [](std::string_view list) {
        return list.empty() ? std::vector<std::string>() : split(list, kListSeparator);
    };
    const std::vector<std::string> wordItems = items(wordList);
    const std::vector<std::string> values = items(valueList);

    // One word with the values a, b and c makes three commands: the word with a, an empty word
    // with no value, and an empty word with c.
    const std::size_t count = values.empty() ? wordItems.size() : values.size();
    for (std::size_t i = 0; i < count; ++i) {
        const bool hasWord = i < wordItems.size();
        // Of the values that have no word, only the last reaches the host.
        const bool hasValue = !values.empty() && (hasWord || i + 1 == count);
        ExecuteBefehl(hasWord ? wordItems[i] : "", hasValue ? values[i] : "", position);
    }
}

} // namespace zomi
