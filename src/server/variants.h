#pragma once

#include "base/numbers.h"
#include "zomi/interfaces.h"

// Between the arguments of a dispatch call, which are of any type, and those of the function table.

namespace zomi::server {

/// How a script leaves out an argument in the middle of a call.
bool isLeftOut(const VARIANT& argument);

// Each follows references, and fails with DISP_E_TYPEMISMATCH or DISP_E_OVERFLOW. The caller frees
// a string and releases an object.

HRESULT coerce(const VARIANT& argument, wire::Text& value);
HRESULT coerce(const VARIANT& argument, wire::Long& value);
HRESULT coerce(const VARIANT& argument, wire::Double& value);
HRESULT coerce(const VARIANT& argument, wire::Boolean& value);

// S_FALSE for an object that lacks the interface.

HRESULT coerce(const VARIANT& argument, wire::Object& value);
HRESULT coerce(const VARIANT& argument, wire::Instance& value);

// These change the host's variable if the argument refers to one that can hold the value.

void writeBack(const VARIANT& argument, std::string_view text);
void writeBack(const VARIANT& argument, Long number);

} // namespace zomi::server
