#pragma once

#include "host/host_connection.h"
#include "zomi/interfaces.h"

#include <map>

// The two ways from the library into the host.

namespace zomi::server {

/// The sinks of CommandEvent. It is part of its container and shares its reference count.
class ConnectionPoint final : public IConnectionPoint {
public:
    explicit ConnectionPoint(IConnectionPointContainer& container) : container_(container) {}

    /// Calls the sinks in the order of their arrival, each with the texts as the last one left
    /// them. One that leaves meanwhile is not called, and one that arrives waits for the next
    /// event.
    void raise(Triple& triple);

    void disconnectAll();

    HRESULT STDMETHODCALLTYPE QueryInterface(const IID& id, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return container_.AddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return container_.Release(); }

    HRESULT STDMETHODCALLTYPE GetConnectionInterface(IID* events) override;
    HRESULT STDMETHODCALLTYPE
    GetConnectionPointContainer(IConnectionPointContainer** container) override;
    HRESULT STDMETHODCALLTYPE Advise(IUnknown* sink, DWORD* cookie) override;
    HRESULT STDMETHODCALLTYPE Unadvise(DWORD cookie) override;
    HRESULT STDMETHODCALLTYPE EnumConnections(IEnumConnections** connections) override;

private:
    IConnectionPointContainer& container_;
    std::map<DWORD, com::Ref<IDispatch>> sinks_;
    DWORD lastCookie_ = 0;
};

/// Any dispatch object as the host's form.
class DispatchForm final : public HostForm {
public:
    explicit DispatchForm(com::Ref<IDispatch> form) : form_(std::move(form)) {}

    void eventfunction(Triple& triple) override;

private:
    com::Ref<IDispatch> form_;
};

} // namespace zomi::server
