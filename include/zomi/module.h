#pragma once

#include "zomi/interfaces.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#ifndef _WIN32
#include <dlfcn.h>
#endif

namespace zomi {

/// Its text says what went wrong, in words for the user.
struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The entry points of the library's file. The file stays loaded until the process ends, because
/// scenes may outlive every instance.
class Module {
public:
    /// Throws LoadError.
    explicit Module(const std::filesystem::path& file) {
        const auto fail = [&](const std::string& reason) {
            throw LoadError("Cannot load " + narrow(file) + ": " + reason);
        };
        // A bare name would be looked for along the system's search path.
        const std::filesystem::path whole = std::filesystem::current_path() / file;
#ifdef _WIN32
        const HMODULE handle = LoadLibraryW(whole.c_str());
        if (!handle)
            fail(std::system_category().message(static_cast<int>(GetLastError())));
        const auto symbol = [&](const char* name) {
            return reinterpret_cast<void*>(GetProcAddress(handle, name));
        };
        allocate_ = SysAllocStringLen;
        free_ = SysFreeString;
#else
        void* handle = dlopen(whole.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            fail(dlerror());
        const auto symbol = [&](const char* name) { return dlsym(handle, name); };
        allocate_ = reinterpret_cast<decltype(allocate_)>(symbol("SysAllocStringLen"));
        free_ = reinterpret_cast<decltype(free_)>(symbol("SysFreeString"));
#endif
        getClassObject = reinterpret_cast<decltype(getClassObject)>(symbol("DllGetClassObject"));
        canUnloadNow = reinterpret_cast<decltype(canUnloadNow)>(symbol("DllCanUnloadNow"));
        if (!getClassObject || !canUnloadNow || !allocate_ || !free_)
            fail("it lacks the entry points of the Zomi library");
    }

    /// Throws LoadError.
    com::Ref<_Zomi_main> createInstance() const {
        void* object = nullptr;
        if (com::failed(getClassObject(CLSID_Zomi_main, IID_IClassFactory, &object)))
            throw LoadError("The library has no class Zomi_main");
        const auto factory = com::Ref<IClassFactory>::adopt(object);
        if (com::failed(factory->CreateInstance(nullptr, IID__Zomi_main, &object)))
            throw LoadError("The library could not create an instance of Zomi_main");
        return com::Ref<_Zomi_main>::adopt(object);
    }

    // A path is the standard library's one way between UTF-8 and UTF-16 that ignores the locale.

    /// The caller frees it. Throws for text that is not UTF-8.
    BSTR makeString(std::string_view text) const {
        const auto units =
            std::filesystem::path(std::u8string(text.begin(), text.end())).u16string();
        return allocate_(reinterpret_cast<const OLECHAR*>(units.data()),
                         static_cast<UINT>(units.size()));
    }
    void freeString(BSTR text) const {
        free_(text);
    }
    static std::string textOf(BSTR text) {
        return narrow(com::unitsOf(text));
    }

    decltype(&DllGetClassObject) getClassObject = nullptr;
    decltype(&DllCanUnloadNow) canUnloadNow = nullptr;

private:
    static std::string narrow(const std::filesystem::path& text) {
        const std::u8string bytes = text.u8string();
        return {bytes.begin(), bytes.end()};
    }

    decltype(&SysAllocStringLen) allocate_ = nullptr;
    decltype(&SysFreeString) free_ = nullptr;
};

} // namespace zomi
