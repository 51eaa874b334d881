/*
 * Passes each triple to the instance in MainInstance and returns it. With no instance, or once the
 * nesting limit is hit, the triple comes back as it was. handOver records whether this channel
 * holds a counted reference, and forget clears the pointer when the instance ends.
 */
#include "host/event_channel.h"

#include "host/zomi_main.h"

#include <utility>

namespace zomi {

Triple EventChannel::EventAuslösen(Triple triple) {
    const Nesting::Level level(nesting_);
    if (!MainInstance || !level.allowed())
        return triple;

    // The handler may drop the host's last reference.
    const auto release = [](Zomi_main* instance) { instance->connection().release(); };
    MainInstance->connection().retain();
    const std::unique_ptr<Zomi_main, decltype(release)> instance(MainInstance);
    instance->EventAuslösen(triple.befehl, triple.value1, triple.value2);
    return triple;
}

void EventChannel::setSendEvents(bool on) {
    if (MainInstance)
        MainInstance->sendEvents = on;
}

void EventChannel::handOver(Zomi_main* instance, const Zomi_main& caller) {
    const bool retain = instance && instance != &caller;
    if (retain)
        instance->connection().retain();
    Zomi_main* previous = std::exchange(MainInstance, instance);
    // The new instance was retained before the old one is released, so handing over the same one
    // again cannot let its count reach zero in between.
    if (std::exchange(retained_, retain))
        previous->connection().release();
}

void EventChannel::forget(const Zomi_main& instance) {
    if (MainInstance == &instance)
        MainInstance = nullptr;
}

} // namespace zomi
