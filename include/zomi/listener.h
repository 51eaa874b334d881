/*
 * Presents a C++ callable as an IDispatch object that can be called through COM automation.
 * GetIDsOfNames answers its one name with the number that Invoke accepts, so callers that look the
 * name up and callers that use the fixed number end in the same code. From there handle() turns
 * the three texts into UTF-8, runs the callable and writes back what changed.
 */
#pragma once

#include "zomi/module.h"

#include <algorithm>
#include <array>
#include <functional>
#include <span>

namespace zomi {

/// It may rewrite the three texts and call any operation. What it throws is dropped.
using EventHandler =
    std::function<void(std::string& befehl, std::string& value1, std::string& value2)>;

/// A handler as a dispatch object. It serves both as a sink for CommandEvent and as a form with the
/// member eventfunction.
class Listener final : public com::Counted<__Zomi_main> {
public:
    static com::Ref<IDispatch> create(const Module& module, EventHandler handler) {
        return com::Ref<IDispatch>(new Listener(module, std::move(handler)));
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
        *info = nullptr;
        return DISP_E_BADINDEX;
    }

    HRESULT STDMETHODCALLTYPE GetIDsOfNames(const IID&, OLECHAR** names, UINT count, LCID,
                                            DISPID* ids) override {
        // OLECHAR is wchar_t on Windows, so the units are compared one by one instead of view
        // against view. Case counts.
        if (count != 1 || !std::ranges::equal(std::basic_string_view(*names), kFormMember))
            return DISP_E_UNKNOWNNAME;
        *ids = DISPID_CommandEvent;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, const IID&, LCID, WORD, DISPPARAMS* arguments,
                                     VARIANT*, EXCEPINFO*, UINT*) override {
        if (member != DISPID_CommandEvent)
            return DISP_E_MEMBERNOTFOUND;
        if (arguments->cArgs != 3)
            return DISP_E_BADPARAMCOUNT;
        const std::span<VARIANT, 3> texts(arguments->rgvarg, 3);
        // All three types are checked before handle() follows any pbstrVal, so a mismatch leaves
        // every text untouched.
        for (const VARIANT& text : texts)
            if (text.vt != (VT_BYREF | VT_BSTR))
                return DISP_E_TYPEMISMATCH;
        try {
            handle(texts);
            return S_OK;
        } catch (...) {
            return E_FAIL;
        }
    }

private:
    static constexpr std::u16string_view kFormMember = u"eventfunction";

    Listener(const Module& module, EventHandler handler)
        : module_(module), handler_(std::move(handler)) {}

    IUnknown* find(const IID& id) override {
        return id == IID_IUnknown || id == IID_IDispatch || id == DIID___Zomi_main ? this : nullptr;
    }

    void handle(std::span<VARIANT, 3> lastToFirst) {
        std::array<std::string, 3> before;
        for (std::size_t i = 0; i < before.size(); ++i)
            before[i] = Module::textOf(*lastToFirst[i].pbstrVal);
        std::array<std::string, 3> after = before;
        // DISPPARAMS holds its arguments last first, so befehl is at index 2 and value2 at index
        // 0.
        handler_(after[2], after[1], after[0]);
        // A handler that throws never gets here, so its edits are dropped together. An unchanged
        // text keeps its BSTR; for a changed one the new string is made before the old one is
        // freed.
        for (std::size_t i = 0; i < after.size(); ++i)
            if (after[i] != before[i])
                module_.freeString(
                    std::exchange(*lastToFirst[i].pbstrVal, module_.makeString(after[i])));
    }

    Module module_;
    EventHandler handler_;
};

} // namespace zomi
