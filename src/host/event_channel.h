#pragma once

#include "description/host_events.h"
#include "host/nesting.h"

namespace zomi {

class Zomi_main;

/// Leads every module's events to the instance that the host has handed back.
class EventChannel final : public HostEvents {
public:
    Triple EventAuslösen(Triple triple) override;

    void setSendEvents(bool on);

    /// An instance that is handed to itself is not retained, or it could never end.
    void handOver(Zomi_main* instance, const Zomi_main& caller);

    /// The instance is ending.
    void forget(const Zomi_main& instance);

private:
    Zomi_main* MainInstance = nullptr;
    bool retained_ = false;
    Nesting nesting_;
};

} // namespace zomi
