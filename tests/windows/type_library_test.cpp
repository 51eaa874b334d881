/*
 * Reads the type library of the loaded control and compares it with the operations table from
 * which the code takes its methods. Both sides become text in the same form: functionsOf describes
 * what the library declares, and the macros turn each table entry into a line through line(). The
 * comparison covers identifiers, names, parameter types and order, since a client may rely on any
 * of them.
 */
#include "platform/windows/com.h"
#include "windows/visit.h"

namespace zomi::test {
namespace {

using namespace platform::win32;

// Follows pointers down to the base type and adds a star for each, so a pointer to a BSTR becomes
// "Text*".
std::string typeName(const TYPEDESC& type) {
    switch (type.vt) {
    case VT_PTR:
        return typeName(*type.lptdesc) + "*";
    case VT_BSTR:
        return "Text";
    case VT_I4:
        return "Long";
    case VT_R8:
        return "Double";
    case VT_BOOL:
        return "Boolean";
    case VT_DISPATCH:
        return "Object";
    default:
        return "unexpected";
    }
}

/// One line for each function, in the order of the function table.
std::vector<std::string> functionsOf(ITypeInfo& info) {
    std::vector<std::string> lines;
    FUNCDESC* function = nullptr;
    // GetFuncDesc fails at the first index past the end, which ends the loop. Each description it
    // gives has to be released through the same info.
    for (UINT i = 0; SUCCEEDED(info.GetFuncDesc(i, &function)); ++i) {
        BSTR name = nullptr;
        info.GetDocumentation(function->memid, &name, nullptr, nullptr, nullptr);
        std::string line = std::to_string(function->memid) + " " + fromBstr(Bstr(name));
        for (const ELEMDESC& parameter :
             std::span(function->lprgelemdescParam, function->cParams)) {
            const USHORT flags = parameter.paramdesc.wParamFlags;
            const std::string type = typeName(parameter.tdesc);
            // The return value is the parameter marked FRETVAL, so a query ends in an arrow and
            // its type.
            line += flags & PARAMFLAG_FRETVAL ? " -> "
                    : flags & PARAMFLAG_FOPT  ? " optional "
                                              : " ";
            // An interface is a user-defined type that typeName does not know. Behind two pointers
            // it is read as an instance that is passed by reference.
            line += type == "unexpected**" ? "Instance*" : type;
        }
        lines.push_back(line);
        // Only functions of the table side have a slot to check. Three from IUnknown and four from
        // IDispatch come first, so with 8-byte pointers the first own function lies at offset 56.
        if (function->funckind == FUNC_PUREVIRTUAL) {
            constexpr UINT kInherited = 7;
            EXPECT_EQ(UINT(function->oVft), (kInherited + i) * sizeof(void*)) << line;
        }
        info.ReleaseFuncDesc(function);
    }
    return lines;
}

std::string line(DISPID id, const char* name, std::vector<std::string> parameters) {
    std::string text = std::to_string(id) + " " + name;
    for (const std::string& parameter : parameters)
        text += " " + parameter;
    return text;
}

// Parameters go by reference, hence the star. An optional one gets the same prefix that
// functionsOf writes.
#define PARAMETER(use, Type, name)                                                                 \
    (std::string(#use) == "optional" ? "optional " : "") + std::string(#Type "*")
// The comma at the end belongs to the line, so that the table expands to a list that the
// sendEvents entries can follow.
#define ACTION_LINE(id, name, ...) line(id, #name, {ZOMI_EACH(PARAMETER, __VA_ARGS__)}),
#define QUERY_LINE(id, name, Result, ...)                                                          \
    line(id, #name, {ZOMI_EACH(PARAMETER, __VA_ARGS__)}) + " -> " #Result "*",

ComPtr<ITypeInfo> referredTo(ITypeInfo& info, UINT index) {
    HREFTYPE reference = 0;
    ComPtr<ITypeInfo> found;
    if (FAILED(info.GetRefTypeOfImplType(index, &reference)) ||
        FAILED(info.GetRefTypeInfo(reference, &found)))
        throw std::runtime_error("the type library lacks an interface");
    return found;
}

TEST(TypeLibrary, AgreesWithTheTableOfOperations) {
    const Client zomi(ZOMI_LIBRARY);
    ComPtr<ITypeInfo> dispatch;
    ASSERT_EQ(zomi.get()->GetTypeInfo(0, 0, &dispatch), S_OK);
    // For a dual interface, the index -1 leads from the dispatch side to the one with the function
    // table.
    constexpr UINT kFunctionTableSide = -1;
    EXPECT_THAT(functionsOf(*referredTo(*dispatch.Get(), kFunctionTableSide).Get()),
                testing::ElementsAreArray({ZOMI_OPERATIONS(ACTION_LINE, QUERY_LINE) line(
                                               DISPID_sendEvents, "sendEvents", {"-> Boolean*"}),
                                           line(DISPID_sendEvents, "sendEvents", {"Boolean"})}));

    ComPtr<ITypeInfo> wholeClass;
    ASSERT_EQ(com::Ref<IProvideClassInfo>::query(zomi.get(), IID_IProvideClassInfo)
                  ->GetClassInfo(&wholeClass),
              S_OK);
    // Index 1 is the second interface of the class, the one whose event the host receives.
    EXPECT_THAT(functionsOf(*referredTo(*wholeClass.Get(), 1).Get()),
                testing::ElementsAre("1 CommandEvent Text* Text* Text*"));
}

TEST(TypeLibrary, UmlautsDoNotChangeTheHashOfAName) {
    // The literal is split because b and e are hexadecimal digits and would otherwise be read as
    // part of the escape.
    EXPECT_EQ(LHashValOfNameSysA(SYS_WIN64, 0,
                                 "Instanz\xDC"
                                 "bergabe"),
              LHashValOfNameSysA(SYS_WIN64, 0, "InstanzUbergabe"));
    EXPECT_EQ(LHashValOfNameSysA(SYS_WIN64, 0, "EventAusl\xF6sen"),
              LHashValOfNameSysA(SYS_WIN64, 0, "EventAuslosen"));
}

} // namespace
} // namespace zomi::test
