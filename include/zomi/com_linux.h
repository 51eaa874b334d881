#pragma once

#include <cstdint>

// As much of COM as the library and its hosts need, for a system that has none. Layouts and numbers
// are those of 64-bit Windows; calls follow this system's C convention.

#define STDMETHODCALLTYPE

using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using UINT = std::uint32_t;
using BOOL = std::int32_t;
using LCID = std::uint32_t;

/// Negative for a failure.
using HRESULT = std::int32_t;

enum : HRESULT {
    S_OK = 0,
    S_FALSE = 1,
    E_NOTIMPL = HRESULT(0x80004001),
    E_NOINTERFACE = HRESULT(0x80004002),
    E_POINTER = HRESULT(0x80004003),
    E_FAIL = HRESULT(0x80004005),
    E_OUTOFMEMORY = HRESULT(0x8007000E),
    E_INVALIDARG = HRESULT(0x80070057),
    DISP_E_UNKNOWNINTERFACE = HRESULT(0x80020001),
    DISP_E_MEMBERNOTFOUND = HRESULT(0x80020003),
    DISP_E_PARAMNOTFOUND = HRESULT(0x80020004),
    DISP_E_TYPEMISMATCH = HRESULT(0x80020005),
    DISP_E_UNKNOWNNAME = HRESULT(0x80020006),
    DISP_E_OVERFLOW = HRESULT(0x8002000A),
    DISP_E_BADINDEX = HRESULT(0x8002000B),
    DISP_E_BADPARAMCOUNT = HRESULT(0x8002000E),
    DISP_E_PARAMNOTOPTIONAL = HRESULT(0x8002000F),
    CLASS_E_NOAGGREGATION = HRESULT(0x80040110),
    CLASS_E_CLASSNOTAVAILABLE = HRESULT(0x80040111),
    CONNECT_E_NOCONNECTION = HRESULT(0x80040200),
    CONNECT_E_CANNOTCONNECT = HRESULT(0x80040202),
};

struct GUID {
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];

    bool operator==(const GUID&) const = default;
};
using IID = GUID;
using CLSID = GUID;

inline constexpr IID IID_NULL{};
inline constexpr IID IID_IUnknown{0, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IClassFactory{1, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IDispatch{0x00020400, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IProvideClassInfo{
    0xB196B283, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};
inline constexpr IID IID_IConnectionPointContainer{
    0xB196B284, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};
inline constexpr IID IID_IConnectionPoint{
    0xB196B286, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};

using OLECHAR = char16_t;

/// Zero-terminated UTF-16 whose length in bytes stands in the 32 bits before it. Null is the empty
/// text. Only SysAllocStringLen makes one.
using BSTR = OLECHAR*;

using VARIANT_BOOL = std::int16_t;
enum : VARIANT_BOOL { VARIANT_FALSE = 0, VARIANT_TRUE = -1 };

using VARTYPE = std::uint16_t;
enum : VARTYPE {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_CY = 6,
    VT_DATE = 7,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_ERROR = 10,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_UNKNOWN = 13,
    VT_I1 = 16,
    VT_UI1 = 17,
    VT_UI2 = 18,
    VT_UI4 = 19,
    VT_I8 = 20,
    VT_UI8 = 21,
    VT_INT = 22,
    VT_UINT = 23,
    VT_BYREF = 0x4000,
};

struct IUnknown;
struct IDispatch;

/// A value of the type that vt names, or with VT_BYREF a pointer to one.
struct VARIANT {
    VARTYPE vt;
    WORD reserved[3];
    union {
        void* widest[2];
        std::int16_t iVal;
        LONG lVal;
        std::int64_t llVal;
        float fltVal;
        double dblVal;
        VARIANT_BOOL boolVal;
        HRESULT scode;
        BSTR bstrVal;
        IUnknown* punkVal;
        IDispatch* pdispVal;
        LONG* plVal;
        BSTR* pbstrVal;
        VARIANT* pvarVal;
        void* byref;
    };
};

using DISPID = std::int32_t;
enum : DISPID { DISPID_UNKNOWN = -1, DISPID_PROPERTYPUT = -3 };
enum : WORD { DISPATCH_METHOD = 1, DISPATCH_PROPERTYGET = 2, DISPATCH_PROPERTYPUT = 4 };

/// The named arguments come first, then the others from the last to the first.
struct DISPPARAMS {
    VARIANT* rgvarg;
    DISPID* rgdispidNamedArgs;
    UINT cArgs;
    UINT cNamedArgs;
};

// These only ever appear as pointers that stay null.
struct EXCEPINFO;
struct ITypeInfo;
struct IEnumConnections;
struct IEnumConnectionPoints;

// No interface has a virtual destructor, which would take places in its function table.

struct IUnknown {
    virtual HRESULT QueryInterface(const IID& id, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;
};

struct IClassFactory : IUnknown {
    virtual HRESULT CreateInstance(IUnknown* outer, const IID& id, void** object) = 0;
    virtual HRESULT LockServer(BOOL lock) = 0;
};

struct IDispatch : IUnknown {
    virtual HRESULT GetTypeInfoCount(UINT* count) = 0;
    virtual HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) = 0;
    /// The first name is a member's, the others are those of its parameters.
    virtual HRESULT GetIDsOfNames(const IID& null, OLECHAR** names, UINT count, LCID locale,
                                  DISPID* ids) = 0;
    virtual HRESULT Invoke(DISPID member, const IID& null, LCID locale, WORD flags,
                           DISPPARAMS* arguments, VARIANT* result, EXCEPINFO* exception,
                           UINT* badArgument) = 0;
};

struct IProvideClassInfo : IUnknown {
    virtual HRESULT GetClassInfo(ITypeInfo** info) = 0;
};

struct IConnectionPoint;

struct IConnectionPointContainer : IUnknown {
    virtual HRESULT EnumConnectionPoints(IEnumConnectionPoints** points) = 0;
    virtual HRESULT FindConnectionPoint(const IID& events, IConnectionPoint** point) = 0;
};

struct IConnectionPoint : IUnknown {
    virtual HRESULT GetConnectionInterface(IID* events) = 0;
    virtual HRESULT GetConnectionPointContainer(IConnectionPointContainer** container) = 0;
    virtual HRESULT Advise(IUnknown* sink, DWORD* cookie) = 0;
    virtual HRESULT Unadvise(DWORD cookie) = 0;
    virtual HRESULT EnumConnections(IEnumConnections** connections) = 0;
};

// All that libzomi.so exports.
#pragma GCC visibility push(default)
extern "C" {
HRESULT DllGetClassObject(const CLSID& classId, const IID& id, void** object);
HRESULT DllCanUnloadNow();
/// Null units leave the text to be filled in. Null when there is no memory.
BSTR SysAllocStringLen(const OLECHAR* units, UINT length);
void SysFreeString(BSTR text);
}
#pragma GCC visibility pop
