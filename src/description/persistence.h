#pragma once

#include "description/host_events.h"
#include "description/stores.h"
#include "description/tables.h"

#include <string>

namespace zomi {

/// An element's value in the store that its PERSISTENT word selects. Both operations tell the
/// host, and go on with what its handler makes of the triple.
class Persistence {
public:
    Persistence(Tables& tables, Stores& stores, HostEvents& host)
        : tables_(tables), stores_(stores), host_(host) {}

    /// Empty when nothing is stored.
    std::string GetPersistentValue(std::string name);

    /// Does nothing for an element that is not persistent.
    void SetPersistentValue(std::string name, std::string value);

private:
    Store* storeOf(std::string_view name);
    void SetStoreValue(Store& store, const std::string& name, const std::string& value);

    Tables& tables_;
    Stores& stores_;
    HostEvents& host_;
};

} // namespace zomi
