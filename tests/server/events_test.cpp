/*
 * Checks how the library raises events and how long it keeps instances and listeners alive.
 * Handlers here change the texts, throw, unsubscribe, call back into the library or drop the last
 * reference while an event is under way. The recorder notes who was reached and in which order,
 * and canUnloadNow() tells whether something still holds the library. Both suites use the plain
 * fixture under two names.
 */
#include "server/loaded_library.h"

namespace zomi::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Events = LoadedLibrary;
using Lifetime = LoadedLibrary;

EventHandler onEvent(std::function<void()> action) {
    return [action](std::string&, std::string&, std::string&) { action(); };
}

/// A handler that acts when the library lets go of it.
EventHandler onRelease(std::function<void()> action) {
    // A shared_ptr runs its deleter even for a null pointer. Copies of the handler share the
    // token, so the action runs once, when the last copy is gone.
    const std::shared_ptr<void> token(nullptr, [action](void*) { action(); });
    return [token](std::string&, std::string&, std::string&) {};
}

TEST_F(Events, EachListenerGetsTheTextsAsTheOneBeforeLeftThem) {
    const Client zomi = connected();
    zomi.subscribe([](std::string&, std::string& value1, std::string&) { value1 += "ä"; });
    zomi.subscribe(onEvent([] { throw std::runtime_error("a failing sink"); }));
    zomi.subscribe(recorder());
    zomi.SetComForm(
        [](std::string&, std::string& value1, std::string& value2) { value2 = value1 + "!"; });

    // The explicit lengths keep the embedded zero; ä takes two bytes, which makes 9 and 6 below.
    // The recorder still sees "c" in value2, because the form is reached after the sinks.
    std::string befehl = "a", value1 = std::string("b\0b", 3), value2 = "c";
    zomi.EventAuslösen(befehl, value1, value2);
    EXPECT_THAT(events, ElementsAre(std::string("a|b\0bä|c", 9)));
    EXPECT_EQ(value2, std::string("b\0bä!", 6));
}

TEST_F(Events, AFormWithoutTheMemberIsSkipped) {
    const Client zomi = connected();
    zomi.subscribe(recorder());
    // A second instance serves as the form: an object, but one without the member that the event
    // calls.
    zomi.SetComForm(Client(file).get());
    zomi.ModulBefehl("word");
    EXPECT_THAT(events, ElementsAre("ZomiBefehl|word|"));
}

TEST_F(Events, SinksMayLeaveAndArriveDuringAnEvent) {
    const Client zomi = connected();
    DWORD first = 0, second = 0;
    // Removes itself and a sink whose turn has not come, then adds one. The removed sink stays
    // silent for the current event already, while the new one first hears the next event.
    first = zomi.subscribe(onEvent([&] {
        zomi.unsubscribe(first);
        zomi.unsubscribe(second);
        zomi.subscribe(recorder("late "));
    }));
    second = zomi.subscribe(recorder("second "));
    zomi.subscribe(recorder("third "));
    zomi.ModulBefehl("a");
    zomi.ModulBefehl("b");
    EXPECT_THAT(events,
                ElementsAre("third ZomiBefehl|a|", "third ZomiBefehl|b|", "late ZomiBefehl|b|"));
}

TEST_F(Events, TheConnectionPointReportsItsErrorsAndKeepsItsInstanceAlive) {
    auto container = com::Ref<IConnectionPointContainer>::query(Client(file).get(),
                                                                IID_IConnectionPointContainer);
    IConnectionPoint* point = nullptr;
    EXPECT_EQ(container->FindConnectionPoint(IID__Zomi_main, &point), CONNECT_E_NOCONNECTION);
    ASSERT_EQ(container->FindConnectionPoint(DIID___Zomi_main, &point), S_OK);
    // From here on the connection point alone holds the instance, which is what canUnloadNow() is
    // asked about below.
    container = {};

    DWORD cookie = 0;
    EXPECT_EQ(point->Advise(nullptr, &cookie), E_POINTER);
    // The point is a valid object but no event sink, so it is refused with a different error than
    // null.
    EXPECT_EQ(point->Advise(point, &cookie), CONNECT_E_CANNOTCONNECT);
    EXPECT_EQ(point->Unadvise(1), CONNECT_E_NOCONNECTION);
    EXPECT_EQ(module.canUnloadNow(), S_FALSE);
    point->Release();
    EXPECT_EQ(module.canUnloadNow(), S_OK);
}

TEST_F(Events, AHandlerMayCallBackAndEndTheLibrary) {
    const Client zomi = connected();
    start(zomi, "scratch");
    zomi.subscribe(recorder());
    // "outer" raises "inner" from within its own event, and the handler ends the library during
    // that nested one. Both calls must still return normally, and "unheard" reaches nobody.
    zomi.subscribe([&](std::string&, std::string& word, std::string&) {
        if (word == "outer")
            zomi.ModulBefehl("inner", std::to_string(zomi.Version()));
        else
            zomi.ZomiEnd();
    });
    zomi.ModulBefehl("outer");
    zomi.ModulBefehl("unheard");
    EXPECT_THAT(events, ElementsAre("ZomiBefehl|outer|", "ZomiBefehl|inner|1002392"));
}

TEST_F(Lifetime, AHandlerMayDropTheLastReference) {
    for (const bool dispatched : {false, true}) {
        events.clear();
        std::optional<Client> zomi = connected();
        // The sink runs before the form, so the instance loses its last reference with half the
        // event still to come. The form must be reached and the angle written back all the same,
        // in direct and in dispatched calls.
        zomi->subscribe(onEvent([&] { zomi.reset(); }));
        zomi->SetComForm(recorder());
        std::int32_t angle = 451;
        if (dispatched)
            invoke(zomi->get(), u"SetLeft", {variant(VT_BYREF | VT_I4, &angle)});
        else
            zomi->SetLeft(angle);
        EXPECT_EQ(angle, 90);
        EXPECT_THAT(events, ElementsAre("ZomiBefehl|setturntable_l|90"));
        EXPECT_EQ(module.canUnloadNow(), S_OK);
    }
}

TEST_F(Lifetime, AnInstanceHandedToItselfEndsWithTheHostsLastReference) {
    // connected() hands the instance to itself. If that counted as a reference, the instance would
    // never end.
    connected().subscribe(recorder());
    EXPECT_EQ(module.canUnloadNow(), S_OK);
    Client(file).ModulBefehl("word");
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Lifetime, AnotherInstanceIsKeptUntilItIsReplaced) {
    const Client zomi(file);
    {
        const Client other(file);
        other.subscribe(recorder());
        other.subscribe(onRelease([&] { events.emplace_back("ended"); }));
        other.setSendEvents(true);
        // After this block the reference held through zomi is the last one to other. "ended" must
        // therefore follow the event and come with the replacement.
        zomi.InstanzÜbergabe(other.get());
    }
    zomi.ModulBefehl("word");
    zomi.InstanzÜbergabe(zomi.get());
    EXPECT_THAT(events, ElementsAre("ZomiBefehl|word|", "ended"));
}

TEST_F(Lifetime, AnInstanceOfAnotherLibraryIsNotTaken) {
    // The folder is declared first, so it outlasts the client whose library was loaded from it.
    const TempFolder elsewhere;
    const Client stranger(copyInto(elsewhere));
    const Client zomi = connected();
    zomi.subscribe(recorder());
    zomi.InstanzÜbergabe(stranger.get());
    zomi.ModulBefehl("word");
    EXPECT_THAT(events, ElementsAre("ZomiBefehl|word|"));
}

TEST_F(Lifetime, CallsOnATerminatingInstanceDoNothing) {
    const Client witness(file);
    com::Ref<_Zomi_main> revived;
    {
        const Client zomi = connected();
        // Runs while the instance lets go of its listeners. It keeps a bare pointer, since a
        // counted reference would prevent the very end it waits for.
        const auto callLate = [&, instance = zomi.get()]() mutable {
            LONG version = -1;
            EXPECT_EQ(instance->Version(&version), S_OK);
            // The call succeeds but answers 0; the initial -1 shows that the value was written.
            EXPECT_EQ(version, 0);
            witness.InstanzÜbergabe(instance);
            witness.ModulBefehl("unheard");
            revived = com::Ref(instance);
        };
        zomi.subscribe(recorder());
        zomi.subscribe(onRelease(callLate));
        zomi.SetComForm(onRelease(callLate));
    }
    // Also proves that callLate ran. The reference was taken during the end and is used after it.
    ASSERT_TRUE(revived);
    EXPECT_EQ(invoke(revived.get(), u"ZomiStart", {}), S_OK);
    EXPECT_THAT(events, IsEmpty());
}

} // namespace
} // namespace zomi::test
