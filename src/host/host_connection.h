#pragma once

#include "base/interface.h"
#include "description/host_events.h"

namespace zomi {

/// What stands between one Zomi_main and the host that created it.
class HostConnection : public Interface {
public:
    /// Raises the event on every listener. Each may rewrite the triple, and may re-enter.
    virtual void CommandEvent(Triple& triple) = 0;

    /// One more and one fewer counted reference to the instance. The last release destroys it.
    virtual void retain() = 0;
    virtual void release() = 0;
};

/// The object that the host gave to SetComForm.
class HostForm : public Interface {
public:
    /// Calls the form's member of this name, if it has one. It may rewrite the triple and re-enter.
    virtual void eventfunction(Triple& triple) = 0;
};

} // namespace zomi
