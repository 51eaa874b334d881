#include "server/host_calls.h"

#include "base/guard.h"
#include "server/counted_strings.h"

#include <array>

namespace zomi::server {
namespace {

constexpr LCID kUserLocale = 0x0400;

/// Strings that the host may free and replace.
struct LentStrings {
    ~LentStrings() {
        for (BSTR string : strings)
            SysFreeString(string);
    }

    std::array<BSTR, 3> strings{};
};

/// Whether the member fails makes no difference to the library.
void invoke(IDispatch& target, DISPID member, Triple& triple) {
    const std::array lastToFirst{&triple.value2, &triple.value1, &triple.befehl};
    LentStrings lent;
    std::array<VARIANT, 3> references{};
    for (std::size_t i = 0; i < references.size(); ++i) {
        lent.strings[i] = makeString(*lastToFirst[i]);
        references[i].vt = VT_BYREF | VT_BSTR;
        references[i].pbstrVal = &lent.strings[i];
    }
    DISPPARAMS arguments{references.data(), nullptr, 3, 0};
    target.Invoke(member, IID_NULL, kUserLocale, DISPATCH_METHOD, &arguments, nullptr, nullptr,
                  nullptr);
    for (std::size_t i = 0; i < references.size(); ++i)
        *lastToFirst[i] = textOf(lent.strings[i]);
}

} // namespace

void ConnectionPoint::raise(Triple& triple) {
    const DWORD newest = lastCookie_;
    for (auto next = sinks_.begin(); next != sinks_.end() && next->first <= newest;) {
        const DWORD cookie = next->first;
        invoke(*com::Ref(next->second).get(), DISPID_CommandEvent, triple);
        next = sinks_.upper_bound(cookie);
    }
}

// A sink's last release runs the host's code, so it comes only after the sink has left the map.

void ConnectionPoint::disconnectAll() {
    const auto leaving = std::exchange(sinks_, {});
}

HRESULT ConnectionPoint::Unadvise(DWORD cookie) {
    const auto leaving = sinks_.extract(cookie);
    return leaving ? S_OK : CONNECT_E_NOCONNECTION;
}

HRESULT ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
    if (!sink || !cookie)
        return E_POINTER;
    *cookie = 0;
    auto listener = com::Ref<IDispatch>::query(sink, DIID___Zomi_main);
    if (!listener)
        listener = com::Ref<IDispatch>::query(sink, IID_IDispatch);
    if (!listener)
        return CONNECT_E_CANNOTCONNECT;
    if (!guarded([&] { sinks_.emplace(++lastCookie_, std::move(listener)); }))
        return E_OUTOFMEMORY;
    *cookie = lastCookie_;
    return S_OK;
}

HRESULT ConnectionPoint::QueryInterface(const IID& id, void** object) {
    return com::answer(id == IID_IUnknown || id == IID_IConnectionPoint ? this : nullptr, object);
}

HRESULT ConnectionPoint::GetConnectionInterface(IID* events) {
    if (!events)
        return E_POINTER;
    *events = DIID___Zomi_main;
    return S_OK;
}

HRESULT ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container) {
    return com::answer(&container_, container);
}

HRESULT ConnectionPoint::EnumConnections(IEnumConnections** connections) {
    if (connections)
        *connections = nullptr;
    return E_NOTIMPL;
}

void DispatchForm::eventfunction(Triple& triple) {
    // Asked each time, since a script's object can gain and lose members.
    constexpr std::string_view kMember = "eventfunction";
    std::basic_string<OLECHAR> name(kMember.begin(), kMember.end());
    OLECHAR* names = name.data();
    DISPID member = DISPID_UNKNOWN;
    if (!com::failed(form_->GetIDsOfNames(IID_NULL, &names, 1, kUserLocale, &member)))
        invoke(*form_.get(), member, triple);
}

} // namespace zomi::server
