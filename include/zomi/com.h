#pragma once

#ifdef _WIN32
#include <windows.h>

#include <ocidl.h>
#include <olectl.h>
#else
#include "zomi/com_linux.h"
#endif

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

// COM's types, from the system where it has them, and the helpers that both sides use with them.

namespace zomi::com {

constexpr bool failed(HRESULT result) {
    return result < 0;
}

constexpr VARIANT_BOOL toBoolean(bool value) {
    return value ? VARIANT_TRUE : VARIANT_FALSE;
}

inline std::u16string unitsOf(const OLECHAR* text) {
    if (!text)
        return {};
    std::uint32_t bytes = 0;
    std::memcpy(&bytes, reinterpret_cast<const char*>(text) - sizeof bytes, sizeof bytes);
    return {text, text + bytes / sizeof(OLECHAR)};
}

/// Hands out a counted reference to an interface that was asked for; found is null if there is
/// none.
template <typename Found, typename Asked>
HRESULT answer(Found* found, Asked** object) {
    if (!object)
        return E_POINTER;
    *object = found;
    if (!found)
        return E_NOINTERFACE;
    found->AddRef();
    return S_OK;
}

/// One counted reference.
template <typename Object>
class Ref {
public:
    Ref() = default;
    explicit Ref(Object* object) : object_(object) {
        if (object_)
            object_->AddRef();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~Ref() {
        if (object_)
            object_->Release();
    }

    /// Takes over a reference that is counted already.
    static Ref adopt(void* object) {
        Ref ref;
        ref.object_ = static_cast<Object*>(object);
        return ref;
    }

    /// Empty for null, and for an object that lacks the interface.
    static Ref query(IUnknown* object, const IID& id) {
        void* found = nullptr;
        return object && !failed(object->QueryInterface(id, &found)) ? adopt(found) : Ref();
    }

    Object* get() const { return object_; }
    Object* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    Object* object_ = nullptr;
};

/// IUnknown for an object that is made with new and used on one thread. It starts uncounted.
template <typename... Interfaces>
class Counted : public Interfaces... {
public:
    Counted() = default;
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(const IID& id, void** object) override {
        return answer(find(id), object);
    }

    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }

    ULONG STDMETHODCALLTYPE Release() override {
        if (references_ == 1)
            terminate();
        const ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }

protected:
    virtual ~Counted() = default;

    /// Null for an interface that the object lacks.
    virtual IUnknown* find(const IID& id) = 0;

    /// Runs while the last reference still counts, so whatever it calls may use the object again.
    virtual void terminate() {}

private:
    ULONG references_ = 0;
};

} // namespace zomi::com
