#include "server/variants.h"

#include "base/text.h"
#include "server/counted_strings.h"

#include <charconv>
#include <limits>

namespace zomi::server {
namespace {

/// Where an argument's value lies.
struct Place {
    VARTYPE type;
    void* address;

    template <typename Value>
    Value& as() const {
        return *static_cast<Value*>(address);
    }
};

/// A script hands over its variable as a reference to a variant.
VARIANT* variableOf(const VARIANT& argument) {
    return argument.vt == (VT_BYREF | VT_VARIANT) ? argument.pvarVal : nullptr;
}

Place placeOf(const VARIANT& argument) {
    const VARIANT* variable = variableOf(argument);
    const VARIANT& holder = variable ? *variable : argument;
    if (!(holder.vt & VT_BYREF))
        return {holder.vt, const_cast<void**>(&holder.byref)};
    if (!holder.byref)
        return {VT_NULL, nullptr};
    return {static_cast<VARTYPE>(holder.vt & ~VT_BYREF), holder.byref};
}

/// Calls use with the number in its own type, unless the place holds something else.
template <typename Use>
void withNumber(Place place, Use use) {
    // clang-format off
    switch (place.type) {
    case VT_I1:                 return use(place.as<std::int8_t>());
    case VT_UI1:                return use(place.as<std::uint8_t>());
    case VT_I2:  case VT_BOOL:  return use(place.as<std::int16_t>());
    case VT_UI2:                return use(place.as<std::uint16_t>());
    case VT_I4:  case VT_INT:   return use(place.as<LONG>());
    case VT_UI4: case VT_UINT:  return use(place.as<ULONG>());
    case VT_I8:  case VT_CY:    return use(place.as<std::int64_t>());
    case VT_UI8:                return use(place.as<std::uint64_t>());
    case VT_R4:                 return use(place.as<float>());
    case VT_R8:  case VT_DATE:  return use(place.as<double>());
    default:                    return;
    }
    // clang-format on
}

/// Currency is stored in ten-thousandths.
Wide stepsPerUnit(Place place) {
    return place.type == VT_CY ? 10000 : 1;
}

std::optional<double> numberAt(Place place) {
    if (place.type == VT_EMPTY)
        return 0.0;
    if (place.type == VT_BSTR)
        return toDouble(textOf(place.as<BSTR>()));
    std::optional<double> number;
    withNumber(place, [&](auto stored) { number = double(stored) / double(stepsPerUnit(place)); });
    return number;
}

std::optional<std::string> textAt(Place place) {
    if (place.type == VT_EMPTY)
        return std::string();
    if (place.type == VT_BSTR)
        return textOf(place.as<BSTR>());
    const std::optional<double> number = numberAt(place);
    if (!number)
        return std::nullopt;
    // As many digits as the type is sure of, so that 0.1 reads "0.1".
    const int precision = place.type == VT_R4 ? 7 : 15;
    char digits[32];
    return std::string(digits, std::to_chars(digits, std::end(digits), *number,
                                             std::chars_format::general, precision)
                                   .ptr);
}

void storeNumber(Place place, Long number) {
    const Wide steps =
        place.type == VT_BOOL ? com::toBoolean(number != 0) : number * stepsPerUnit(place);
    withNumber(place, [steps]<typename Stored>(Stored& stored) {
        if constexpr (std::numeric_limits<Stored>::is_integer)
            if (!std::in_range<Stored>(steps))
                return;
        stored = static_cast<Stored>(steps);
    });
}

/// The script's variable if it holds its value itself, in which case it may change its type.
VARIANT* untypedVariableOf(const VARIANT& argument) {
    VARIANT* variable = variableOf(argument);
    // A handler may have put an object there meanwhile, which must not be dropped unreleased.
    return variable && !(variable->vt & VT_BYREF) && textAt(placeOf(*variable)) ? variable
                                                                                : nullptr;
}

void replace(VARIANT& variable, const VARIANT& value) {
    if (variable.vt == VT_BSTR)
        SysFreeString(variable.bstrVal);
    variable = value;
}

template <typename Object>
HRESULT coerceObject(const VARIANT& argument, const IID& id, Object*& value) {
    const Place place = placeOf(argument);
    if (place.type != VT_DISPATCH && place.type != VT_UNKNOWN && place.type != VT_EMPTY)
        return DISP_E_TYPEMISMATCH;
    IUnknown* object = place.type == VT_EMPTY ? nullptr : place.as<IUnknown*>();
    void* found = nullptr;
    if (object && com::failed(object->QueryInterface(id, &found)))
        return S_FALSE;
    value = static_cast<Object*>(found);
    return S_OK;
}

} // namespace

bool isLeftOut(const VARIANT& argument) {
    const Place place = placeOf(argument);
    return place.type == VT_ERROR && place.as<HRESULT>() == DISP_E_PARAMNOTFOUND;
}

HRESULT coerce(const VARIANT& argument, wire::Text& value) {
    const std::optional<std::string> text = textAt(placeOf(argument));
    if (!text)
        return DISP_E_TYPEMISMATCH;
    value = makeString(*text);
    return S_OK;
}

HRESULT coerce(const VARIANT& argument, wire::Double& value) {
    const std::optional<double> number = numberAt(placeOf(argument));
    assignIfAny(value, number);
    return number ? S_OK : DISP_E_TYPEMISMATCH;
}

HRESULT coerce(const VARIANT& argument, wire::Long& value) {
    const std::optional<double> number = numberAt(placeOf(argument));
    if (!number)
        return DISP_E_TYPEMISMATCH;
    const std::optional<Long> whole = roundToLong(*number);
    assignIfAny(value, whole);
    return whole ? S_OK : DISP_E_OVERFLOW;
}

HRESULT coerce(const VARIANT& argument, wire::Boolean& value) {
    const Place place = placeOf(argument);
    const std::string word = textAt(place).value_or("");
    const std::optional<double> number = equalsNoCase(word, "True")    ? 1.0
                                         : equalsNoCase(word, "False") ? 0.0
                                                                       : numberAt(place);
    if (!number)
        return DISP_E_TYPEMISMATCH;
    value = com::toBoolean(*number != 0);
    return S_OK;
}

HRESULT coerce(const VARIANT& argument, wire::Object& value) {
    return coerceObject(argument, IID_IDispatch, value);
}

HRESULT coerce(const VARIANT& argument, wire::Instance& value) {
    return coerceObject(argument, IID__Zomi_main, value);
}

void writeBack(const VARIANT& argument, std::string_view text) {
    const Place place = placeOf(argument);
    if (!(argument.vt & VT_BYREF) || textAt(place) == text)
        return;
    if (VARIANT* variable = untypedVariableOf(argument)) {
        VARIANT value{};
        value.vt = VT_BSTR;
        value.bstrVal = makeString(text);
        replace(*variable, value);
    } else if (place.type == VT_BSTR) {
        rewrite(place.as<BSTR>(), text);
    } else if (const std::optional<Long> number = toLong(text)) {
        storeNumber(place, *number);
    }
}

void writeBack(const VARIANT& argument, Long number) {
    const Place place = placeOf(argument);
    if (!(argument.vt & VT_BYREF) || roundToLong(numberAt(place).value_or(0)) == number)
        return;
    if (VARIANT* variable = untypedVariableOf(argument)) {
        VARIANT value{};
        value.vt = VT_I4;
        value.lVal = number;
        replace(*variable, value);
    } else if (place.type == VT_BSTR) {
        rewrite(place.as<BSTR>(), std::to_string(number));
    } else {
        storeNumber(place, number);
    }
}

} // namespace zomi::server
