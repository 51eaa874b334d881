#pragma once

#include "base/guard.h"
#include "host/zomi_main.h"
#include "server/host_calls.h"

#include <set>

namespace zomi::server {

class Instance;
using Population = std::set<Instance*>;

/// A Zomi_main as the host sees it. Every call holds a reference of its own, so the host may drop
/// its last one inside an event. Once the termination has begun, the operations do nothing.
class Instance final
    : public com::Counted<_Zomi_main, IConnectionPointContainer, IProvideClassInfo>,
      private HostConnection {
public:
    /// It is a member of the population for as long as it exists.
    static com::Ref<Instance> create(Library& library, Population& population);

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(const IID& null, OLECHAR** names, UINT count,
                                            LCID locale, DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, const IID& null, LCID locale, WORD flags,
                                     DISPPARAMS* arguments, VARIANT* result, EXCEPINFO* exception,
                                     UINT* badArgument) override;

// NOLINTBEGIN(bugprone-macro-parentheses)
#define ZOMI_NAME(use, Type, name) name
#define ZOMI_ACTION(id, name, ...)                                                                 \
    HRESULT STDMETHODCALLTYPE name(ZOMI_EACH(ZOMI_POINTER, __VA_ARGS__)) override {                \
        return run(&Zomi_main::name, nullptr __VA_OPT__(, ) ZOMI_EACH(ZOMI_NAME, __VA_ARGS__));    \
    }
#define ZOMI_QUERY(id, name, Result, ...)                                                          \
    HRESULT STDMETHODCALLTYPE name(ZOMI_EACH(ZOMI_POINTER, __VA_ARGS__) __VA_OPT__(, )             \
                                       wire::Result* result) override {                            \
        return run(&Zomi_main::name, result __VA_OPT__(, ) ZOMI_EACH(ZOMI_NAME, __VA_ARGS__));     \
    }
    // NOLINTEND(bugprone-macro-parentheses)

    ZOMI_OPERATIONS(ZOMI_ACTION, ZOMI_QUERY)

#undef ZOMI_NAME
#undef ZOMI_ACTION
#undef ZOMI_QUERY

    HRESULT STDMETHODCALLTYPE get_sendEvents(VARIANT_BOOL* result) override;
    HRESULT STDMETHODCALLTYPE put_sendEvents(VARIANT_BOOL open) override;

    HRESULT STDMETHODCALLTYPE EnumConnectionPoints(IEnumConnectionPoints** points) override;
    HRESULT STDMETHODCALLTYPE FindConnectionPoint(const IID& events,
                                                  IConnectionPoint** point) override;

    HRESULT STDMETHODCALLTYPE GetClassInfo(ITypeInfo** info) override;

private:
    explicit Instance(Population& population) : population_(population) {
        population_.insert(this);
    }
    ~Instance() override {
        population_.erase(this);
    }

    IUnknown* find(const IID& id) override;
    void terminate() override;

    void CommandEvent(Triple& triple) override {
        events_.raise(triple);
    }
    void retain() override {
        AddRef();
    }
    void release() override {
        Release();
    }

    /// Skips the operation when an argument is an object of the wrong kind.
    template <typename Result, typename... Plain, typename ResultPointer, typename... Wire>
    HRESULT run(Result (Zomi_main::*operation)(Plain...), ResultPointer result, Wire*... wire) {
        const com::Ref alive(this);
        toWire(0, result);
        const auto callWith = [&](auto... plain) {
            if (!(plain && ...) || !core_)
                return;
            if constexpr (std::is_void_v<Result>)
                (*core_.*operation)(*plain...);
            else
                toWire((*core_.*operation)(*plain...), result);
            (handBack<Plain>(*plain, wire), ...);
        };
        guarded([&] { callWith(fromWire(wire ? *wire : Wire{})...); });
        return S_OK;
    }

    /// Only what the core takes as a writable reference can have changed.
    template <typename Plain, typename Wire>
    static void handBack(const std::remove_cvref_t<Plain>& value, Wire* wire) {
        if constexpr (std::is_same_v<Plain, std::remove_cvref_t<Plain>&>)
            toWire(value, wire);
    }

    static std::optional<std::string> fromWire(wire::Text text);
    static std::optional<Long> fromWire(wire::Long number) {
        return number;
    }
    static std::optional<double> fromWire(wire::Double number) {
        return number;
    }
    static std::optional<bool> fromWire(wire::Boolean state) {
        return state != VARIANT_FALSE;
    }
    static std::optional<std::shared_ptr<HostForm>> fromWire(wire::Object object);
    std::optional<Zomi_main*> fromWire(wire::Instance object) const;

    static void toWire(const std::string& text, wire::Text* wire);
    static void toWire(Long number, wire::Long* wire);
    static void toWire(bool state, wire::Boolean* wire);
    static void toWire(Long, std::nullptr_t) {}

    Population& population_;
    ConnectionPoint events_{*this};
    std::unique_ptr<Zomi_main> core_;
};

} // namespace zomi::server
