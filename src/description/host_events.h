#pragma once

#include "base/interface.h"

#include <string>

namespace zomi {

/// Everything the library tells the host has this form.
struct Triple {
    std::string befehl;
    std::string value1;
    std::string value2;

    bool operator==(const Triple&) const = default;
};

class HostEvents : public Interface {
public:
    /// Returns the triple as the host's handlers left it. They may have done anything meanwhile,
    /// so no reference into the tables is good after this call.
    virtual Triple EventAuslösen(Triple triple) = 0;
};

} // namespace zomi
