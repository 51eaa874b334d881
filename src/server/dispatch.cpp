#include "server/dispatch.h"

#include "base/text.h"
#include "server/counted_strings.h"
#include "server/variants.h"

#include <algorithm>
#include <array>
#include <variant>

namespace zomi::server {
namespace {

using WireValue =
    std::variant<wire::Long, wire::Double, wire::Boolean, wire::Text, wire::Object, wire::Instance>;

enum class Use { none, in, optional, inout, result };

struct Parameter {
    Use use = Use::none;
    /// Tells the type, and is the value of an argument that is left out.
    WireValue empty;
    std::string_view name;

    bool takesArgument() const { return use != Use::none && use != Use::result; }
};

constexpr std::size_t kMostParameters = 5;

/// One parameter's value for the length of a call.
struct Slot {
    Slot() = default;
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    ~Slot() {
        if (const auto* text = std::get_if<wire::Text>(&value))
            SysFreeString(*text);
        else if (const auto* object = std::get_if<wire::Object>(&value))
            com::Ref<IDispatch>::adopt(*object);
        else if (const auto* instance = std::get_if<wire::Instance>(&value))
            com::Ref<_Zomi_main>::adopt(*instance);
    }

    WireValue value;
    const VARIANT* argument = nullptr;
};

using Slots = std::array<Slot, kMostParameters>;

struct Member {
    DISPID id;
    std::string_view name;
    WORD kind;
    void (*call)(_Zomi_main& object, Slots& slots);
    std::array<Parameter, kMostParameters> parameters;
};

template <typename... Wire>
void callWith(HRESULT (STDMETHODCALLTYPE _Zomi_main::*function)(Wire*...), _Zomi_main& object,
              Slots& slots) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (object.*function)(&std::get<Wire>(slots[I].value)...);
    }
    (std::index_sequence_for<Wire...>());
}

template <auto Function>
void call(_Zomi_main& object, Slots& slots) {
    callWith(Function, object, slots);
}

void putSendEvents(_Zomi_main& object, Slots& slots) {
    object.put_sendEvents(std::get<wire::Boolean>(slots[0].value));
}

#define ZOMI_PARAMETER(use, Type, name)                                                            \
    Parameter {                                                                                    \
        Use::use, wire::Type{}, #name                                                              \
    }
#define ZOMI_ACTION(id, name, ...)                                                                 \
    Member{id,                                                                                     \
           #name,                                                                                  \
           DISPATCH_METHOD,                                                                        \
           call<&_Zomi_main::name>,                                                                \
           {ZOMI_EACH(ZOMI_PARAMETER, __VA_ARGS__)}},
#define ZOMI_QUERY(id, name, Result, ...)                                                          \
    ZOMI_ACTION(id, name, __VA_ARGS__ __VA_OPT__(, )(result, Result, result))

constexpr Member kMembers[]{{DISPID_sendEvents,
                             "sendEvents",
                             DISPATCH_PROPERTYGET,
                             call<&_Zomi_main::get_sendEvents>,
                             {ZOMI_PARAMETER(result, Boolean, result)}},
                            {DISPID_sendEvents,
                             "sendEvents",
                             DISPATCH_PROPERTYPUT,
                             putSendEvents,
                             {ZOMI_PARAMETER(in, Boolean, open)}},
                            ZOMI_OPERATIONS(ZOMI_ACTION, ZOMI_QUERY)};

std::string nameOf(const OLECHAR* name) {
    const std::basic_string_view units = name ? name : std::basic_string_view<OLECHAR>();
    return fromUtf16(std::u16string(units.begin(), units.end()));
}

/// One call on its way: from the host's arguments into slots, and back.
class Call {
public:
    Call(const Member& member, const DISPPARAMS& arguments, UINT* badArgument)
        : member_(member), arguments_(arguments), badArgument_(badArgument) {}

    HRESULT run(_Zomi_main& object, VARIANT* result) {
        if (const HRESULT placed = placeArguments(); com::failed(placed))
            return placed;
        const HRESULT coerced = coerceArguments();
        if (com::failed(coerced))
            return coerced;
        // An object of the wrong kind is no error: the operation has nothing to do then.
        if (coerced == S_OK) {
            member_.call(object, slots_);
            handBack(result);
        }
        return S_OK;
    }

private:
    HRESULT placeArguments() {
        const auto count =
            static_cast<UINT>(std::ranges::count_if(member_.parameters, &Parameter::takesArgument));
        if (arguments_.cArgs > count)
            return DISP_E_BADPARAMCOUNT;

        for (UINT i = arguments_.cArgs; i-- > 0;) {
            const UINT position =
                i < arguments_.cNamedArgs ? namedPosition(i) : arguments_.cArgs - 1 - i;
            if (position >= count || slots_[position].argument)
                return blame(arguments_.rgvarg[i], DISP_E_PARAMNOTFOUND);
            slots_[position].argument = &arguments_.rgvarg[i];
        }
        return S_OK;
    }

    UINT namedPosition(UINT index) const {
        const DISPID name = arguments_.rgdispidNamedArgs[index];
        return member_.kind == DISPATCH_PROPERTYPUT && name == DISPID_PROPERTYPUT
                   ? 0
                   : static_cast<UINT>(name);
    }

    HRESULT coerceArguments() {
        HRESULT outcome = S_OK;
        for (std::size_t i = 0; i < slots_.size() && outcome == S_OK; ++i) {
            slots_[i].value = member_.parameters[i].empty;
            if (member_.parameters[i].takesArgument())
                outcome = fill(slots_[i], member_.parameters[i].use == Use::optional);
        }
        return outcome;
    }

    HRESULT fill(Slot& slot, bool optional) {
        if (!slot.argument)
            return optional ? S_OK : DISP_E_BADPARAMCOUNT;
        if (isLeftOut(*slot.argument))
            return optional ? S_OK : DISP_E_PARAMNOTOPTIONAL;
        const HRESULT outcome =
            std::visit([&](auto& value) { return coerce(*slot.argument, value); }, slot.value);
        return com::failed(outcome) ? blame(*slot.argument, outcome) : outcome;
    }

    void handBack(VARIANT* result) const {
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            const Slot& slot = slots_[i];
            const auto* number = std::get_if<wire::Long>(&slot.value);
            if (member_.parameters[i].use == Use::inout) {
                if (number)
                    writeBack(*slot.argument, *number);
                else
                    writeBack(*slot.argument, textOf(std::get<wire::Text>(slot.value)));
            } else if (member_.parameters[i].use == Use::result && result) {
                result->vt = number ? VT_I4 : VT_BOOL;
                if (number)
                    result->lVal = *number;
                else
                    result->boolVal = std::get<wire::Boolean>(slot.value);
            }
        }
    }

    HRESULT blame(const VARIANT& argument, HRESULT error) const {
        if (badArgument_)
            *badArgument_ = static_cast<UINT>(&argument - arguments_.rgvarg);
        return error;
    }

    const Member& member_;
    const DISPPARAMS& arguments_;
    UINT* badArgument_;
    Slots slots_;
};

} // namespace

HRESULT findIds(std::span<OLECHAR* const> names, std::span<DISPID> ids) {
    std::ranges::fill(ids, DISPID_UNKNOWN);
    const auto named = [](const OLECHAR* name) {
        return [text = nameOf(name)](const auto& entry) { return equalsNoCase(entry.name, text); };
    };
    const Member* member = std::ranges::find_if(kMembers, named(names[0]));
    if (member == std::end(kMembers))
        return DISP_E_UNKNOWNNAME;
    ids[0] = member->id;

    HRESULT outcome = S_OK;
    for (std::size_t i = 1; i < names.size(); ++i) {
        const auto parameter = std::ranges::find_if(member->parameters, named(names[i]));
        if (parameter != member->parameters.end() && parameter->takesArgument())
            ids[i] = static_cast<DISPID>(parameter - member->parameters.begin());
        else
            outcome = DISP_E_UNKNOWNNAME;
    }
    return outcome;
}

HRESULT dispatch(_Zomi_main& object, DISPID id, WORD flags, const DISPPARAMS& arguments,
                 VARIANT* result, UINT* badArgument) {
    if (arguments.cNamedArgs > arguments.cArgs || (arguments.cArgs > 0 && !arguments.rgvarg) ||
        (arguments.cNamedArgs > 0 && !arguments.rgdispidNamedArgs))
        return E_INVALIDARG;
    const Member* member = std::ranges::find_if(
        kMembers, [&](const Member& entry) { return entry.id == id && (entry.kind & flags); });
    if (member == std::end(kMembers))
        return DISP_E_MEMBERNOTFOUND;
    if (result && member->kind != DISPATCH_PROPERTYPUT)
        result->vt = VT_EMPTY;
    return Call(*member, arguments, badArgument).run(object, result);
}

} // namespace zomi::server
