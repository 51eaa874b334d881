#include "description/persistence.h"

namespace zomi {

std::string Persistence::GetPersistentValue(std::string name) {
    const Store* store = storeOf(name);
    std::string value = store ? store->GetStoreValue(name) : std::string();
    return host_.EventAuslösen({"get", std::move(name), std::move(value)}).value2;
}

void Persistence::SetPersistentValue(std::string name, std::string value) {
    Store* store = storeOf(name);
    if (!store)
        return;
    Triple change{std::move(name), std::move(value), ""};
    if (store == &stores_.PersistPreset)
        change = host_.EventAuslösen(std::move(change));
    SetStoreValue(*store, change.befehl, change.value1);
}

Store* Persistence::storeOf(std::string_view name) {
    const ButtonInfo* element = tables_.Buttons.find(name);
    return element ? stores_.ofScope(element->Persistent) : nullptr;
}

void Persistence::SetStoreValue(Store& store, const std::string& name, const std::string& value) {
    // A line break would push every later store of the file onto the wrong line.
    const bool fitsOneLine = (name + value).find_first_of("\r\n") == std::string::npos;
    if (!equalsNoCase(GetPersistentValue(name), value) && fitsOneLine)
        store.put(name, value);
}

} // namespace zomi
