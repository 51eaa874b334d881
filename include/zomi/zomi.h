#pragma once

#include "zomi/listener.h"

#include <type_traits>

// All that a C++20 host includes. It links nothing of Zomi's.
//
//     zomi::Client zomi("libzomi.so");
//     zomi.subscribe([](std::string& befehl, std::string& value1, std::string& value2) { ... });
//     zomi.SetPath(applicationFolder);
//     zomi.ZomiInit();
//     zomi.InstanzÜbergabe(zomi.get());
//     zomi.setSendEvents(true);
//     zomi.ZomiStart();
//     zomi.SetZomiWindow(window);
//     zomi.FormVisible();
//     while (!zomi.ZomiLoop()) { ... }
//     zomi.ZomiEnd();

namespace zomi {

/// The types of ZOMI_OPERATIONS as a Client takes and returns them. Text is UTF-8.
namespace plain {
using Text = std::string;
using Long = std::int32_t;
using Double = double;
using Boolean = bool;
using Object = wire::Object;
using Instance = wire::Instance;
} // namespace plain

/// One reference to an instance of Zomi_main, with every operation of operations.h as a function:
/// `std::int32_t GetSizeX(const std::string& scenename)`, `void SetLeft(std::int32_t& angle)` and
/// so on. Copies share the instance.
class Client {
public:
    /// Loads the library and creates an instance. Throws LoadError.
    explicit Client(const std::filesystem::path& library)
        : module_(library), instance_(module_.createInstance()) {}

    _Zomi_main* get() const { return instance_.get(); }

    /// The handler gets every CommandEvent, until the number returned is given to unsubscribe().
    DWORD subscribe(EventHandler handler) const {
        DWORD cookie = 0;
        events()->Advise(Listener::create(module_, std::move(handler)).get(), &cookie);
        return cookie;
    }
    void unsubscribe(DWORD cookie) const { events()->Unadvise(cookie); }

    /// Sets a form whose eventfunction is the handler.
    void SetComForm(EventHandler handler) const {
        SetComForm(Listener::create(module_, std::move(handler)).get());
    }
    void SetComForm(std::nullptr_t) const { SetComForm(plain::Object()); }

    bool sendEvents() const {
        VARIANT_BOOL open = VARIANT_FALSE;
        instance_->get_sendEvents(&open);
        return open != VARIANT_FALSE;
    }
    void setSendEvents(bool open) const { instance_->put_sendEvents(com::toBoolean(open)); }

// NOLINTBEGIN(bugprone-macro-parentheses)
#define ZOMI_PLAIN_in(Type, name) const plain::Type& name
#define ZOMI_PLAIN_optional(Type, name) const plain::Type& name = {}
#define ZOMI_PLAIN_inout(Type, name) plain::Type& name
#define ZOMI_PLAIN(use, Type, name) ZOMI_PLAIN_##use(Type, name)
#define ZOMI_PASS(use, Type, name) Argument<wire::Type, decltype(name)>(module_, name).pointer()
#define ZOMI_ACTION(id, name, ...)                                                                 \
    void name(ZOMI_EACH(ZOMI_PLAIN, __VA_ARGS__)) const {                                          \
        instance_->name(ZOMI_EACH(ZOMI_PASS, __VA_ARGS__));                                        \
    }
#define ZOMI_QUERY(id, name, Result, ...)                                                          \
    plain::Result name(ZOMI_EACH(ZOMI_PLAIN, __VA_ARGS__)) const {                                 \
        wire::Result result{};                                                                     \
        instance_->name(ZOMI_EACH(ZOMI_PASS, __VA_ARGS__) __VA_OPT__(, ) & result);                \
        return result;                                                                             \
    }
    // NOLINTEND(bugprone-macro-parentheses)

    ZOMI_OPERATIONS(ZOMI_ACTION, ZOMI_QUERY)

#undef ZOMI_PLAIN_in
#undef ZOMI_PLAIN_optional
#undef ZOMI_PLAIN_inout
#undef ZOMI_PLAIN
#undef ZOMI_PASS
#undef ZOMI_ACTION
#undef ZOMI_QUERY

private:
    /// A value in its travelling form for the length of one call. Unless it is const, it takes over
    /// what the library wrote.
    template <typename Wire, typename Reference>
    class Argument {
    public:
        Argument(const Module& module, Reference value) : module_(module), value_(value) {
            if constexpr (kText)
                wire_ = module_.makeString(value);
            else if constexpr (std::is_same_v<Wire, wire::Boolean>)
                wire_ = com::toBoolean(value);
            else
                wire_ = value;
        }
        Argument(const Argument&) = delete;
        Argument& operator=(const Argument&) = delete;

        ~Argument() {
            if constexpr (kWritable && kText) {
                try {
                    value_ = Module::textOf(wire_);
                } catch (...) {
                    // Text that is no valid UTF-16 leaves the caller's as it was.
                }
            } else if constexpr (kWritable) {
                value_ = wire_;
            }
            if constexpr (kText)
                module_.freeString(wire_);
        }

        Wire* pointer() { return &wire_; }

    private:
        static constexpr bool kText = std::is_same_v<Wire, wire::Text>;
        static constexpr bool kWritable = !std::is_const_v<std::remove_reference_t<Reference>>;

        // A copy, since a handler may destroy the Client during the call.
        Module module_;
        Reference value_;
        Wire wire_;
    };

    com::Ref<IConnectionPoint> events() const {
        IConnectionPoint* point = nullptr;
        com::Ref<IConnectionPointContainer>::query(get(), IID_IConnectionPointContainer)
            ->FindConnectionPoint(DIID___Zomi_main, &point);
        return com::Ref<IConnectionPoint>::adopt(point);
    }

    Module module_;
    com::Ref<_Zomi_main> instance_;
};

} // namespace zomi
