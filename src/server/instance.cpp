#include "server/instance.h"

#include "server/counted_strings.h"
#include "server/dispatch.h"
#include "server/type_library.h"

namespace zomi::server {

com::Ref<Instance> Instance::create(Library& library, Population& population) {
    com::Ref instance(new Instance(population));
    HostConnection& connection = *instance.get();
    instance->core_ = std::make_unique<Zomi_main>(library, connection);
    return instance;
}

void Instance::terminate() {
    core_.reset();
    events_.disconnectAll();
}

IUnknown* Instance::find(const IID& id) {
    if (id == IID_IUnknown || id == IID_IDispatch || id == IID__Zomi_main)
        return static_cast<_Zomi_main*>(this);
    if (id == IID_IConnectionPointContainer)
        return static_cast<IConnectionPointContainer*>(this);
    if (id == IID_IProvideClassInfo && hasTypeLibrary())
        return static_cast<IProvideClassInfo*>(this);
    return nullptr;
}

HRESULT Instance::GetTypeInfoCount(UINT* count) {
    if (!count)
        return E_POINTER;
    *count = hasTypeLibrary() ? 1 : 0;
    return S_OK;
}

HRESULT Instance::GetTypeInfo(UINT index, LCID, ITypeInfo** info) {
    if (!info)
        return E_POINTER;
    *info = nullptr;
    if (index != 0 || !hasTypeLibrary())
        return DISP_E_BADINDEX;
    return loadTypeInfo(IID__Zomi_main, info);
}

HRESULT Instance::GetClassInfo(ITypeInfo** info) {
    if (!info)
        return E_POINTER;
    *info = nullptr;
    return loadTypeInfo(CLSID_Zomi_main, info);
}

HRESULT Instance::GetIDsOfNames(const IID& null, OLECHAR** names, UINT count, LCID, DISPID* ids) {
    if (null != IID_NULL)
        return DISP_E_UNKNOWNINTERFACE;
    if (!names || !ids || count == 0)
        return E_INVALIDARG;
    HRESULT outcome = E_OUTOFMEMORY;
    guarded([&] { outcome = findIds({names, count}, {ids, count}); });
    return outcome;
}

HRESULT Instance::Invoke(DISPID member, const IID& null, LCID, WORD flags, DISPPARAMS* arguments,
                         VARIANT* result, EXCEPINFO*, UINT* badArgument) {
    if (null != IID_NULL)
        return DISP_E_UNKNOWNINTERFACE;
    if (!arguments)
        return E_INVALIDARG;
    const com::Ref alive(this);
    HRESULT outcome = E_OUTOFMEMORY;
    guarded([&] { outcome = dispatch(*this, member, flags, *arguments, result, badArgument); });
    return outcome;
}

HRESULT Instance::get_sendEvents(VARIANT_BOOL* result) {
    toWire(core_ && core_->sendEvents, result);
    return S_OK;
}

HRESULT Instance::put_sendEvents(VARIANT_BOOL open) {
    if (core_)
        core_->sendEvents = open != VARIANT_FALSE;
    return S_OK;
}

HRESULT Instance::EnumConnectionPoints(IEnumConnectionPoints** points) {
    if (points)
        *points = nullptr;
    return E_NOTIMPL;
}

HRESULT Instance::FindConnectionPoint(const IID& events, IConnectionPoint** point) {
    const HRESULT outcome = com::answer(events == DIID___Zomi_main ? &events_ : nullptr, point);
    return outcome == E_NOINTERFACE ? CONNECT_E_NOCONNECTION : outcome;
}

std::optional<std::string> Instance::fromWire(wire::Text text) {
    return textOf(text);
}

std::optional<std::shared_ptr<HostForm>> Instance::fromWire(wire::Object object) {
    if (!object)
        return nullptr;
    if (auto form = com::Ref<IDispatch>::query(object, IID_IDispatch))
        return std::make_shared<DispatchForm>(std::move(form));
    return std::nullopt;
}

std::optional<Zomi_main*> Instance::fromWire(wire::Instance object) const {
    if (!object)
        return nullptr;
    for (Instance* instance : population_)
        if (instance == object && instance->core_)
            return instance->core_.get();
    return std::nullopt;
}

void Instance::toWire(const std::string& text, wire::Text* wire) {
    if (wire)
        rewrite(*wire, text);
}

void Instance::toWire(Long number, wire::Long* wire) {
    if (wire)
        *wire = number;
}

void Instance::toWire(bool state, wire::Boolean* wire) {
    if (wire)
        *wire = com::toBoolean(state);
}

} // namespace zomi::server
