#pragma once

#include "support/temp_folder.h"
#include "zomi/zomi.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>
#include <vector>

namespace zomi::test {

/// A library's state lasts as long as its process, so each test loads a copy of the file. There is
/// no display, and the trace goes into the copy's folder.
class LoadedLibrary : public testing::Test {
protected:
    static std::string copyInto(const TempFolder& folder) {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        setenv("XDG_STATE_HOME", folder.path().c_str(), 1);
        std::filesystem::copy_file(ZOMI_LIBRARY, folder / "libzomi.so");
        return folder / "libzomi.so";
    }

    /// An instance that raises the library's events.
    Client connected() const {
        Client zomi(file);
        zomi.InstanzÜbergabe(zomi.get());
        zomi.setSendEvents(true);
        return zomi;
    }

    /// Writes down each triple in events, behind the label.
    EventHandler recorder(std::string label = "") {
        return [this, label](std::string& befehl, std::string& value1, std::string& value2) {
            events.push_back(label + befehl + "|" + value1 + "|" + value2);
        };
    }

    void start(const Client& zomi, const std::string& application) const {
        std::filesystem::copy(std::filesystem::path(ZOMI_EXAMPLE_APPS) / application,
                              folder / application, std::filesystem::copy_options::recursive);
        zomi.SetPath(folder / application);
        zomi.ZomiInit();
        zomi.ZomiStart();
    }

    /// What was traced since the last call.
    std::string takeTrace() const {
        std::string trace = folder.read("zomi/vdebug.txt");
        std::filesystem::remove(folder / "zomi/vdebug.txt");
        return trace;
    }

    TempFolder folder;
    std::string file = copyInto(folder);
    Module module{file};
    std::vector<std::string> events;
};

template <typename Value>
VARIANT variant(VARTYPE type, Value value) {
    VARIANT made{};
    made.vt = type;
    std::memcpy(&made.byref, &value, sizeof value);
    return made;
}

inline DISPID idOf(IDispatch* object, std::u16string name) {
    OLECHAR* names = name.data();
    DISPID id = 0;
    object->GetIDsOfNames(IID_NULL, &names, 1, 0, &id);
    return id;
}

/// The arguments stand in reading order.
inline HRESULT invoke(IDispatch* object, const std::u16string& name, std::vector<VARIANT> arguments,
                      VARIANT* result = nullptr, UINT* badArgument = nullptr) {
    std::ranges::reverse(arguments);
    DISPPARAMS packed{arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
    return object->Invoke(idOf(object, name), IID_NULL, 0, DISPATCH_METHOD | DISPATCH_PROPERTYGET,
                          &packed, result, nullptr, badArgument);
}

} // namespace zomi::test
