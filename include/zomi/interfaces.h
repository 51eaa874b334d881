#pragma once

#include "zomi/com.h"
#include "zomi/operations.h"

// The binary interface. Every call belongs on the host's user-interface thread.

// NOLINTBEGIN(bugprone-reserved-identifier, bugprone-macro-parentheses)

struct _Zomi_main;

/// The types of ZOMI_OPERATIONS as they travel.
namespace zomi::wire {
using Text = BSTR;
using Long = LONG;
using Double = double;
using Boolean = VARIANT_BOOL;
using Object = IDispatch*;
using Instance = _Zomi_main*;
} // namespace zomi::wire

inline constexpr CLSID CLSID_Zomi_main{
    0xCDB91913, 0xD9D7, 0x4D10, {0x99, 0xF3, 0x61, 0x3D, 0x6D, 0xE2, 0xE5, 0x4A}};
inline constexpr IID IID__Zomi_main{
    0x7CD92717, 0x8413, 0x429F, {0xA6, 0x8A, 0x55, 0x32, 0xC3, 0x9E, 0x66, 0x90}};
inline constexpr IID DIID___Zomi_main{
    0x37401F3B, 0x57DA, 0x4A0D, {0xAC, 0x02, 0x25, 0xFD, 0x15, 0x10, 0x89, 0xF0}};
inline constexpr GUID LIBID_Zomi_m02{
    0x789AA0C9, 0x3D66, 0x43AA, {0x85, 0x31, 0x43, 0x9F, 0xA8, 0xD4, 0x3D, 0x60}};

inline constexpr DISPID DISPID_sendEvents = 0x40030001;
inline constexpr DISPID DISPID_CommandEvent = 1;

#define ZOMI_POINTER(use, Type, name) zomi::wire::Type* name
#define ZOMI_ACTION(id, name, ...)                                                                 \
    virtual HRESULT STDMETHODCALLTYPE name(ZOMI_EACH(ZOMI_POINTER, __VA_ARGS__)) = 0;
#define ZOMI_QUERY(id, name, Result, ...)                                                          \
    ZOMI_ACTION(id, name, __VA_ARGS__ __VA_OPT__(, )(inout, Result, result))

/// Each operation is a function such as `HRESULT GetSizeX(BSTR* scenename, LONG* result)`, and each
/// returns S_OK. A null pointer counts as empty text or 0.
struct _Zomi_main : IDispatch {
    ZOMI_OPERATIONS(ZOMI_ACTION, ZOMI_QUERY)

    virtual HRESULT STDMETHODCALLTYPE get_sendEvents(VARIANT_BOOL* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_sendEvents(VARIANT_BOOL open) = 0;
};

#undef ZOMI_ACTION
#undef ZOMI_QUERY

/// What a host gives to the connection point. Its Invoke is called with DISPID_CommandEvent and the
/// texts befehl, value1 and value2 by reference; it may free them and put others in their place.
struct __Zomi_main : IDispatch {};

// NOLINTEND(bugprone-reserved-identifier, bugprone-macro-parentheses)
