/*
 * Checks the type library that Scopewell.dll registers: its identity, the kinds and flags of its
 * types, the interfaces of its class, and the members with their ids and parameters. The fixture
 * registers the DLL and loads the library through the registry, so registration is tested along
 * the way. Tests then fetch a type description by GUID and, for a dual interface, may switch from
 * its dispatch view to its function table view. The last test reads the DLL's own resources
 * instead.
 */
#include "tests/windows/scopewell/ScopewellLibrary.h"

#include <gtest/gtest.h>

namespace moxtrel::scopewell::test {
namespace {

using win32::ComPtr;
using win32::ScopedBstr;

class TypeLibTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(S_OK, library_.RegisterServer());
        // Looks the library up by id, version 8.0 and locale in the registry, so it has to follow
        // RegisterServer.
        ASSERT_EQ(S_OK, LoadRegTypeLib(kLibId, 8, 0, 1033, typeLib_.put()));
    }
    void TearDown() override
    {
        // Lets go of the type library before its registration is removed.
        typeLib_.reset();
        library_.UnregisterServer();
    }

    ComPtr<ITypeInfo> Info(REFGUID guid)
    {
        ComPtr<ITypeInfo> info;
        // A failed lookup is recorded and leaves info empty, so a caller that goes on to use it
        // should assert on it first.
        EXPECT_EQ(S_OK, typeLib_->GetTypeInfoOfGuid(guid, info.put()));
        return info;
    }

    // Members are destroyed in reverse order: the type library first, then the DLL, and the OLE
    // apartment last, since COM objects must be released before OLE shuts down. Keep this order.
    OleApartment apartment_;
    ScopewellLibrary library_;
    ComPtr<ITypeLib> typeLib_;
};

// The interface view of a dual interface, which the library hands out as its dispatch view.
ComPtr<ITypeInfo> InterfaceView(ITypeInfo* dual)
{
    HREFTYPE reference = 0;
    ComPtr<ITypeInfo> view;
    // Index -1 is the documented way to ask a dual interface's dispatch description for its other
    // view; ordinary indexes name inherited interfaces.
    EXPECT_EQ(S_OK, dual->GetRefTypeOfImplType(static_cast<UINT>(-1), &reference));
    EXPECT_EQ(S_OK, dual->GetRefTypeInfo(reference, view.put()));
    return view;
}

struct Attributes {
    TYPEKIND kind;
    WORD flags;
    UINT functions;
    UINT implemented;
};

Attributes AttributesOf(ITypeInfo* info)
{
    TYPEATTR* attributes = nullptr;
    EXPECT_EQ(S_OK, info->GetTypeAttr(&attributes));
    // The type info owns the TYPEATTR, which is invalid after ReleaseTypeAttr, so the needed
    // fields are copied out first.
    const Attributes result{attributes->typekind, attributes->wTypeFlags, attributes->cFuncs, attributes->cImplTypes};
    info->ReleaseTypeAttr(attributes);
    return result;
}

std::wstring NameOf(ITypeInfo* info, MEMBERID member = MEMBERID_NIL)
{
    ScopedBstr name;
    EXPECT_EQ(S_OK, info->GetDocumentation(member, name.put(), nullptr, nullptr, nullptr));
    // A null BSTR is a valid empty string, but building a std::wstring from null is not allowed.
    return name.get() ? name.get() : L"";
}

TEST_F(TypeLibTest, LibraryIdentity)
{
    ScopedBstr name;
    ScopedBstr help;
    // Index -1 asks for the library's own documentation rather than that of one of its types.
    ASSERT_EQ(S_OK, typeLib_->GetDocumentation(-1, name.put(), help.put(), nullptr, nullptr));
    EXPECT_STREQ(L"Scopewell", name.get());
    EXPECT_STREQ(L"Scopewell", help.get());
    TLIBATTR* attributes = nullptr;
    ASSERT_EQ(S_OK, typeLib_->GetLibAttr(&attributes));
    EXPECT_TRUE(IsEqualGUID(kLibId, attributes->guid));
    EXPECT_EQ(8, attributes->wMajorVerNum);
    EXPECT_EQ(0, attributes->wMinorVerNum);
    EXPECT_EQ(1033u, attributes->lcid);
    typeLib_->ReleaseTLibAttr(attributes);
}

TEST_F(TypeLibTest, TypesCarryTheirFlags)
{
    // The dual interface takes two rows with the same GUID, because its two views differ in kind
    // and flags.
    struct Case {
        const GUID* guid;
        bool interfaceView; // the dual interface's table-of-functions view
        const wchar_t* name;
        TYPEKIND kind;
        WORD flags; // besides TYPEFLAG_FDISPATCHABLE, which the platform computes
    };
    const Case cases[] = {
        {&kClsidChatScan, false, L"ChatScan", TKIND_COCLASS, TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL},
        {&kIidChatScan, true, L"_ChatScan", TKIND_INTERFACE,
            TYPEFLAG_FHIDDEN | TYPEFLAG_FDUAL | TYPEFLAG_FNONEXTENSIBLE | TYPEFLAG_FOLEAUTOMATION},
        {&kIidChatScan, false, L"_ChatScan", TKIND_DISPATCH,
            TYPEFLAG_FHIDDEN | TYPEFLAG_FDUAL | TYPEFLAG_FNONEXTENSIBLE},
        {&kDiidChatScan, false, L"__ChatScan", TKIND_DISPATCH, TYPEFLAG_FHIDDEN | TYPEFLAG_FNONEXTENSIBLE},
    };
    for (const Case& c : cases) {
        ComPtr<ITypeInfo> info = Info(*c.guid);
        ASSERT_TRUE(info);
        if (c.interfaceView)
            info = InterfaceView(info.get());
        const Attributes attributes = AttributesOf(info.get());
        EXPECT_EQ(c.name, NameOf(info.get()));
        EXPECT_EQ(c.kind, attributes.kind) << "kind of " << static_cast<int>(c.kind);
        // The computed bit is masked out so that the rest must match exactly; an unexpected extra
        // flag fails as well as a missing one. The bit itself is checked below for the interfaces.
        EXPECT_EQ(c.flags, attributes.flags & ~TYPEFLAG_FDISPATCHABLE) << "flags of " << static_cast<int>(c.kind);
        if (c.kind != TKIND_COCLASS) {
            EXPECT_TRUE(attributes.flags & TYPEFLAG_FDISPATCHABLE) << "derives from IDispatch";
        }
    }
}

TEST_F(TypeLibTest, ClassNamesItsDefaultAndSourceInterfaces)
{
    ComPtr<ITypeInfo> control = Info(kClsidChatScan);
    // Stops here on another count, as the loop reads indexes 0 and 1.
    ASSERT_EQ(2u, AttributesOf(control.get()).implemented);
    struct Case {
        UINT index;
        const wchar_t* name;
        INT flags;
    };
    // Index 0 is the interface the class implements, index 1 the one it calls for events. Both are
    // defaults; FSOURCE tells them apart.
    for (const Case& c : {Case{0, L"_ChatScan", IMPLTYPEFLAG_FDEFAULT},
             Case{1, L"__ChatScan", IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}}) {
        HREFTYPE reference = 0;
        ASSERT_EQ(S_OK, control->GetRefTypeOfImplType(c.index, &reference));
        ComPtr<ITypeInfo> implemented;
        ASSERT_EQ(S_OK, control->GetRefTypeInfo(reference, implemented.put()));
        EXPECT_EQ(c.name, NameOf(implemented.get()));
        INT flags = 0;
        ASSERT_EQ(S_OK, control->GetImplTypeFlags(c.index, &flags));
        EXPECT_EQ(c.flags, flags);
    }
}

TEST_F(TypeLibTest, MembersParametersAndDispatchIds)
{
    struct Case {
        const GUID* owner;
        const wchar_t* name;
        MEMBERID id;
        const wchar_t* parameter;
        VARTYPE parameterType; // VT_PTR: BSTR by reference
        USHORT parameterFlags;
    };
    const Case cases[] = {
        {&kIidChatScan, L"Send", 0x60030002, L"Text", VT_PTR, PARAMFLAG_FIN | PARAMFLAG_FOUT},
        {&kIidChatScan, L"Say", 0x60030003, L"Text", VT_PTR, PARAMFLAG_FIN | PARAMFLAG_FOUT},
        {&kDiidChatScan, L"ChatScan", 1, L"ChatLine", VT_BSTR, PARAMFLAG_FIN},
    };
    for (const Case& c : cases) {
        ComPtr<ITypeInfo> info = Info(*c.owner);
        if (IsEqualGUID(*c.owner, kIidChatScan))
            info = InterfaceView(info.get());
        // Members are looked up by their dispatch id, among those a dispinterface
        // inherits from IDispatch too.
        FUNCDESC* function = nullptr;
        // Each descriptor that doesn't match is released and nulled, which keeps the loop going. A
        // match stays held and ends it; running past the last index makes GetFuncDesc fail and
        // leaves function null for the assertion.
        for (UINT index = 0; !function && info->GetFuncDesc(index, &function) == S_OK; ++index) {
            if (function->memid != c.id) {
                info->ReleaseFuncDesc(function);
                function = nullptr;
            }
        }
        ASSERT_TRUE(function) << c.id;
        EXPECT_EQ(c.id, function->memid);
        ASSERT_EQ(1, function->cParams);
        EXPECT_EQ(c.parameterType, function->lprgelemdescParam[0].tdesc.vt);
        // lptdesc is meaningful just for pointer types: Text is VT_PTR leading to VT_BSTR, while
        // ChatLine is VT_BSTR itself.
        if (c.parameterType == VT_PTR) {
            EXPECT_EQ(VT_BSTR, function->lprgelemdescParam[0].tdesc.lptdesc->vt);
        }
        EXPECT_EQ(c.parameterFlags, function->lprgelemdescParam[0].paramdesc.wParamFlags);
        BSTR names[2] = {};
        UINT count = 0;
        // GetNames puts the member's name first and its parameters after it, so one parameter
        // makes a count of 2.
        const HRESULT named = info->GetNames(function->memid, names, 2, &count);
        // Owned at once, before any assertion can leave the case.
        ScopedBstr member;
        member.reset(names[0]);
        ScopedBstr parameter;
        parameter.reset(names[1]);
        // Released after the last use of memid and before the assertions, which return from the
        // test when they fail.
        info->ReleaseFuncDesc(function);
        ASSERT_EQ(S_OK, named);
        ASSERT_EQ(2u, count);
        EXPECT_STREQ(c.name, member.get());
        EXPECT_STREQ(c.parameter, parameter.get());
    }
}

TEST_F(TypeLibTest, ResourcesHoldTheInterfaceIdsAsText)
{
    struct Case {
        const char* name;
        const IID* iid;
    };
    for (const Case& c : {Case{"_IID_CHATSCAN", &kIidChatScan}, Case{"_SRCIID_CHATSCAN", &kDiidChatScan}}) {
        HRSRC resource = FindResourceA(library_.get(), c.name, MAKEINTRESOURCEA(10) /* RT_RCDATA */);
        ASSERT_TRUE(resource) << c.name;
        const char* bytes = static_cast<const char*>(LockResource(LoadResource(library_.get(), resource)));
        // Resource data carries a size and need not end in a null, so the copy supplies the
        // terminator that the -1 length below relies on.
        const std::string text(bytes, SizeofResource(library_.get(), resource));
        // An id in braces takes 38 characters and a terminator, 39 in all, so 40 is enough.
        wchar_t wide[40] = {};
        MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide, 40);
        IID parsed{};
        ASSERT_EQ(S_OK, IIDFromString(wide, &parsed)) << text;
        EXPECT_TRUE(IsEqualIID(*c.iid, parsed)) << c.name;
    }
    BITMAP toolbox{};
    // LR_CREATEDIBSECTION keeps the bitmap's stored colour depth; without it the bitmap would be
    // converted to match the display and the 24 bit check would depend on the machine.
    HBITMAP bitmap = static_cast<HBITMAP>(
        LoadImageA(library_.get(), MAKEINTRESOURCEA(30000), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_TRUE(bitmap);
    GetObjectA(bitmap, sizeof toolbox, &toolbox);
    DeleteObject(bitmap);
    EXPECT_EQ(16, toolbox.bmWidth);
    EXPECT_EQ(15, toolbox.bmHeight);
    EXPECT_EQ(24, toolbox.bmBitsPixel);
}

} // namespace
} // namespace moxtrel::scopewell::test
