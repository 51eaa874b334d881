#pragma once

#include "zomi/interfaces.h"

#include <span>

// Calls by name and by dispatch id, turned into calls through the function table.

namespace zomi::server {

/// The first name is a member's, the others are those of its parameters.
HRESULT findIds(std::span<OLECHAR* const> names, std::span<DISPID> ids);

/// result and badArgument may be null.
HRESULT dispatch(_Zomi_main& object, DISPID id, WORD flags, const DISPPARAMS& arguments,
                 VARIANT* result, UINT* badArgument);

} // namespace zomi::server
