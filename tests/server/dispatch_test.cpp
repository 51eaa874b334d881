/*
 * Drives the library through IDispatch, as a scripting host would, and checks name lookup,
 * coercion of arguments, named arguments, error codes and what is written back through references.
 * The fixture connects one client to its own events and subscribes a recorder, so tests can read
 * the library's reaction from events. call() takes arguments in reading order and leaves its
 * outcome in result and badArgument, which the fixture does not reset between calls. callNamed()
 * passes its array exactly as given.
 */
#include "server/loaded_library.h"

namespace zomi::test {
namespace {

using testing::ElementsAre;

class Dispatch : public LoadedLibrary {
protected:
    Dispatch() { zomi.subscribe(recorder()); }
    // The strings are freed in the body, while module and zomi still exist; members are destroyed
    // after it.
    ~Dispatch() override {
        for (BSTR string : strings_)
            module.freeString(string);
    }

    // The fixture keeps ownership of the string. The VARIANT holds the bare pointer, so it can be
    // copied and used in several calls.
    VARIANT text(std::string_view content) {
        return variant(VT_BSTR, strings_.emplace_back(module.makeString(content)));
    }

    // Takes over a string found in a host's variable after a call; it is freed with the others.
    std::string textFreed(BSTR string) { return Module::textOf(strings_.emplace_back(string)); }

    HRESULT call(const std::u16string& name, std::vector<VARIANT> arguments = {}) {
        return invoke(zomi.get(), name, std::move(arguments), &result, &badArgument);
    }

    // IDispatch wants the named arguments first, in the order of names, and then the positional
    // ones from last to first.
    HRESULT callNamed(const std::u16string& name, WORD flags, std::vector<VARIANT> arguments,
                      std::vector<DISPID> names) {
        DISPPARAMS packed{arguments.data(), names.data(), static_cast<UINT>(arguments.size()),
                          static_cast<UINT>(names.size())};
        return zomi.get()->Invoke(idOf(zomi.get(), name), IID_NULL, 0, flags, &packed, nullptr,
                                  nullptr, &badArgument);
    }

    const VARIANT leftOut = variant(VT_ERROR, DISP_E_PARAMNOTFOUND);
    Client zomi = connected();
    VARIANT result{};
    // No test expects 99, so another value shows that Invoke wrote an index.
    UINT badArgument = 99;

private:
    std::vector<BSTR> strings_;
};

TEST_F(Dispatch, FindsNamesWithoutRegardToCase) {
    // Case is ignored beyond ASCII too: Ö finds ö. A plain o is a different letter, so the last
    // name is unknown.
    EXPECT_EQ(idOf(zomi.get(), u"EVENTAUSLÖSEN"), 0x6003000d);
    EXPECT_EQ(idOf(zomi.get(), u"instanzübergabe"), 0x60030009);
    EXPECT_EQ(idOf(zomi.get(), u"EventAuslosen"), DISPID_UNKNOWN);
}

TEST_F(Dispatch, ReturnsResultsInTheirOwnTypes) {
    call(u"Version");
    EXPECT_EQ(result.vt, VT_I4);
    EXPECT_EQ(result.lVal, 1002392);
    call(u"ModulBefehl", {text("close")});
    // result still held VT_I4 from the call before, so VT_EMPTY shows that it was overwritten.
    EXPECT_EQ(result.vt, VT_EMPTY);
    call(u"ZomiLoop");
    EXPECT_EQ(result.vt, VT_BOOL);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
}

TEST_F(Dispatch, CoercesToText) {
    std::int16_t small = -7;
    VARIANT variable = text("Grüße 🎹");
    // VT_CY counts ten-thousandths, so 15000 reads as 1.5. The float 0.1f has to print in its own
    // precision, without the extra digits it would show as a double.
    const std::pair<VARIANT, std::string> cases[]{
        {VARIANT{}, ""},
        {leftOut, ""},
        {variant(VT_BSTR, nullptr), ""},
        {variant(VT_I4, 2000000000), "2000000000"},
        {variant(VT_R8, 0.25), "0.25"},
        {variant(VT_R4, 0.1f), "0.1"},
        {variant(VT_CY, std::int64_t{15000}), "1.5"},
        {variant(VT_BYREF | VT_I2, &small), "-7"},
        {variant(VT_BYREF | VT_VARIANT, &variable), "Grüße 🎹"},
    };
    for (const auto& [argument, expected] : cases) {
        ASSERT_EQ(call(u"ModulBefehl", {text("word"), argument}), S_OK) << expected;
        EXPECT_EQ(events.back(), "ZomiBefehl|word|" + expected);
    }
}

TEST_F(Dispatch, CoercesToWholeNumbers) {
    // The table turns in steps of two degrees, which shows how a half was rounded.
    const std::pair<VARIANT, std::string> cases[]{
        {VARIANT{}, "0"},
        {variant(VT_UI1, std::uint8_t{200}), "200"},
        {variant(VT_I8, std::int64_t{90}), "90"},
        {variant(VT_R8, 11.5), "12"},
        {variant(VT_R8, 11.4), "10"},
        {text(" 44 "), "44"},
        {text("&H10"), "16"},
    };
    for (const auto& [argument, expected] : cases) {
        ASSERT_EQ(call(u"SetLeft", {argument}), S_OK) << expected;
        EXPECT_EQ(events.back(), "ZomiBefehl|setturntable_l|" + expected);
    }
}

TEST_F(Dispatch, ReadsAndWritesTheProperty) {
    // The low 16 bits of 0x10000 are zero, so narrowing it before the comparison with zero would
    // turn true into false.
    const std::pair<VARIANT, bool> cases[]{{text("false"), false},
                                           {variant(VT_I4, 0x10000), true},
                                           {variant(VT_BOOL, VARIANT_FALSE), false},
                                           {text("True"), true}};
    for (const auto& [argument, expected] : cases) {
        // In a property put, the new value goes under the name DISPID_PROPERTYPUT.
        EXPECT_EQ(callNamed(u"sendEvents", DISPATCH_PROPERTYPUT, {argument}, {DISPID_PROPERTYPUT}),
                  S_OK);
        call(u"sendEvents");
        EXPECT_EQ(result.boolVal, com::toBoolean(expected));
    }
    EXPECT_EQ(callNamed(u"Version", DISPATCH_PROPERTYPUT, {VARIANT{}}, {DISPID_PROPERTYPUT}),
              DISP_E_MEMBERNOTFOUND);
}

TEST_F(Dispatch, RefusesWhatCannotBeDispatchedAndRunsNothing) {
    const VARIANT object = variant(VT_DISPATCH, zomi.get());
    EXPECT_EQ(call(u"NoSuchThing"), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(call(u"SetLeft"), DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(call(u"SetLeft", {leftOut}), DISP_E_PARAMNOTOPTIONAL);
    // 3e9 is a number but exceeds 2147483647, the largest signed 32-bit value, hence overflow and
    // not a type mismatch.
    EXPECT_EQ(call(u"SetLeft", {variant(VT_R8, 3e9)}), DISP_E_OVERFLOW);
    for (const VARIANT& wrong :
         {text("north"), object, variant(VT_NULL, 0), variant(VT_BYREF | VT_I4, nullptr),
          variant(VT_BYREF | VT_VARIANT, nullptr), variant(0x2000 | VT_I4, nullptr)})
        EXPECT_EQ(call(u"SetLeft", {wrong}), DISP_E_TYPEMISMATCH) << wrong.vt;
    EXPECT_EQ(call(u"SetComForm", {text("form")}), DISP_E_TYPEMISMATCH);

    EXPECT_EQ(call(u"EventAuslösen", {object, text("b"), text("c")}), DISP_E_TYPEMISMATCH);
    // The index counts in the reversed array: the first of three arguments in reading order stands
    // at 2.
    EXPECT_EQ(badArgument, 2u);
    EXPECT_THAT(events, testing::IsEmpty());
}

TEST_F(Dispatch, TakesNamedArguments) {
    std::u16string words[]{u"ModulBefehl", u"BEFEHLVALUE", u"befehl", u"other"};
    OLECHAR* names[]{words[0].data(), words[1].data(), words[2].data(), words[3].data()};
    DISPID ids[4];
    EXPECT_EQ(zomi.get()->GetIDsOfNames(IID_NULL, names, 4, 0, ids), DISP_E_UNKNOWNNAME);
    // One unknown name fails the lookup as a whole, yet the known names still get their ids.
    EXPECT_THAT(ids, ElementsAre(0x6003006a, 1, 0, DISPID_UNKNOWN));

    callNamed(u"ModulBefehl", DISPATCH_METHOD, {text("a"), text("b")}, {0, 1});
    // Just "d" is named here, as parameter 1; "c" is positional and fills parameter 0, which gives
    // "c|d".
    callNamed(u"ModulBefehl", DISPATCH_METHOD, {text("d"), text("c")}, {1});
    // The positional "y" already fills parameter 0, so naming 0 again must fail just like an id
    // without a parameter.
    for (const DISPID takenOrUnknown : {0, 2, -3})
        EXPECT_EQ(
            callNamed(u"ModulBefehl", DISPATCH_METHOD, {text("x"), text("y")}, {takenOrUnknown}),
            DISP_E_PARAMNOTFOUND);
    EXPECT_THAT(events, ElementsAre("ZomiBefehl|a|b", "ZomiBefehl|c|d"));
}

TEST_F(Dispatch, WritesNumbersBackInTheTypeOfTheHostsVariable) {
    LONG whole = 451;
    double real = 451;
    BSTR digits = module.makeString("451");
    VARIANT variable = variant(VT_BSTR, module.makeString("451"));
    // All four variables start at 451. A full turn less is 91, and the step of two degrees makes
    // it 90.
    for (const VARIANT& reference :
         {variant(VT_BYREF | VT_I4, &whole), variant(VT_BYREF | VT_R8, &real),
          variant(VT_BYREF | VT_BSTR, &digits), variant(VT_BYREF | VT_VARIANT, &variable)})
        call(u"SetLeft", {reference});
    EXPECT_EQ(whole, 90);
    EXPECT_EQ(real, 90);
    EXPECT_EQ(textFreed(digits), "90");
    // A referenced VARIANT can change its type: the text "451" comes back as the number 90. The
    // VT_R8 below stays VT_R8.
    EXPECT_EQ(variable.vt, VT_I4);
    EXPECT_EQ(variable.lVal, 90);

    variable = variant(VT_R8, 0.25);
    call(u"SetSpeed", {variant(VT_BYREF | VT_VARIANT, &variable)});
    EXPECT_EQ(variable.vt, VT_R8);
}

TEST_F(Dispatch, WritesTextBackOnlyThroughReferences) {
    zomi.subscribe([](std::string& befehl, std::string& value1, std::string& value2) {
        befehl = value1 = value2 = "rewritten";
    });
    const VARIANT byValue = text("kept");
    BSTR string = nullptr;
    VARIANT variable = variant(VT_I2, std::int16_t{5});
    call(u"EventAuslösen", {byValue, variant(VT_BYREF | VT_BSTR, &string),
                            variant(VT_BYREF | VT_VARIANT, &variable)});
    EXPECT_EQ(Module::textOf(byValue.bstrVal), "kept");
    EXPECT_EQ(textFreed(string), "rewritten");
    // Stops the test on another type, as bstrVal would then not be a pointer to a string.
    ASSERT_EQ(variable.vt, VT_BSTR);
    EXPECT_EQ(textFreed(variable.bstrVal), "rewritten");
}

TEST_F(Dispatch, HandsOverObjectsAndPassesOverThoseOfTheWrongKind) {
    const auto form = Listener::create(module, recorder("form "));
    const auto notADispatchObject = [&] {
        void* factory = nullptr;
        module.getClassObject(CLSID_Zomi_main, IID_IUnknown, &factory);
        return com::Ref<IUnknown>::adopt(factory);
    }();
    EXPECT_EQ(call(u"SetComForm", {variant(VT_DISPATCH, form.get())}), S_OK);
    // An object of the wrong kind is accepted with S_OK but changes nothing: form still hears
    // "both" afterwards, and so does the sink after the next call. A null pointer, in contrast,
    // does detach.
    EXPECT_EQ(call(u"SetComForm", {variant(VT_UNKNOWN, notADispatchObject.get())}), S_OK);
    EXPECT_EQ(call(u"InstanzÜbergabe", {variant(VT_DISPATCH, form.get())}), S_OK);
    zomi.ModulBefehl("both");
    call(u"SetComForm", {variant(VT_DISPATCH, nullptr)});
    zomi.ModulBefehl("sink");
    call(u"InstanzÜbergabe", {variant(VT_DISPATCH, nullptr)});
    zomi.ModulBefehl("none");
    EXPECT_THAT(events,
                ElementsAre("ZomiBefehl|both|", "form ZomiBefehl|both|", "ZomiBefehl|sink|"));
}

} // namespace
} // namespace zomi::test
