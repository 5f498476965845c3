/*
 * Checks the COM rules the ChatScan control keeps towards its host: which type information it
 * hands out, where its user type name comes from, and when its library agrees to be unloaded. Each
 * test declares the apartment first, then the library, then the interface pointers; locals are
 * destroyed in reverse, so the references go before the library object does. The unload test adds
 * a sink on the stack that the control holds through a connection point and that questions the
 * library from inside its own Release.
 */
#include "tests/windows/scopewell/ScopewellLibrary.h"

#include <gtest/gtest.h>

#include <ocidl.h>
#include <olectl.h>

#include <string>

namespace moxtrel::scopewell::test {
namespace {

using win32::ComPtr;

// The kind is copied out before ReleaseTypeAttr, because the TYPEATTR belongs to the type info and
// may not be read after it is handed back.
TYPEKIND KindOf(ITypeInfo* info)
{
    TYPEATTR* attributes = nullptr;
    EXPECT_EQ(S_OK, info->GetTypeAttr(&attributes));
    const TYPEKIND kind = attributes->typekind;
    info->ReleaseTypeAttr(attributes);
    return kind;
}

TEST(ComContract, TypeInfoIsTheDispatchViewOfTheDualInterface)
{
    OleApartment apartment;
    ScopewellLibrary library;
    ComPtr<IDispatch> dispatch;
    ASSERT_EQ(S_OK, library.CreateChatScan().As(dispatch, IID_IDispatch));
    UINT count = 0;
    ASSERT_EQ(S_OK, dispatch->GetTypeInfoCount(&count));
    EXPECT_EQ(1u, count);
    ComPtr<ITypeInfo> info;
    ASSERT_EQ(S_OK, dispatch->GetTypeInfo(0, LOCALE_USER_DEFAULT, info.put()));
    EXPECT_EQ(TKIND_DISPATCH, KindOf(info.get()));
    // A type browser finds the members by name in the view it was given.
    LPOLESTR names[] = {const_cast<LPOLESTR>(L"Say")};
    MEMBERID say = 0;
    ASSERT_EQ(S_OK, info->GetIDsOfNames(names, 1, &say));
    EXPECT_EQ(kDispIdSay, say);
    ComPtr<ITypeInfo> none;
    // The count is 1, so 0 is the one valid index and 1 is the first that must be refused.
    EXPECT_EQ(DISP_E_BADINDEX, dispatch->GetTypeInfo(1, LOCALE_USER_DEFAULT, none.put()));
}

TEST(ComContract, UserTypeComesFromTheRegistryOnlyWhileRegistered)
{
    OleApartment apartment;
    ScopewellLibrary library;
    ComPtr<IOleObject> object;
    ASSERT_EQ(S_OK, library.CreateChatScan().As(object, IID_IOleObject));

    LPOLESTR name = nullptr;
    ASSERT_EQ(S_OK, object->GetUserType(USERCLASSTYPE_FULL, &name));
    ASSERT_TRUE(name);
    EXPECT_STREQ(L"ChatScan Control", name);
    // With S_OK the string is allocated for the caller, who frees it with the COM task allocator.
    CoTaskMemFree(name);

    ASSERT_EQ(S_OK, library.RegisterServer());
    // Cleared so that the null check below tells whether the second call wrote a string; the old
    // pointer is already freed.
    name = nullptr;
    const HRESULT registered = object->GetUserType(USERCLASSTYPE_FULL, &name);
    // Unregistering comes before the checks, so the registry entries are gone whatever they find.
    library.UnregisterServer();
    EXPECT_EQ(OLE_S_USEREG, registered);
    EXPECT_EQ(nullptr, name);
    // Which is what the platform's helper then reads.
}

// An event sink that asks the library, as its last reference goes, whether it could be
// unloaded: the control still runs while it lets go of its sinks.
class UnloadProbeSink final : public IDispatch {
public:
    explicit UnloadProbeSink(const ScopewellLibrary& library)
        : library_(library)
    {
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        const bool known =
            IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) || IsEqualIID(iid, kDiidChatScan);
        *out = known ? static_cast<IDispatch*>(this) : nullptr;
        if (!known)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++refs_); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The object lives on the test's stack, so reaching zero asks the question instead of
        // deleting. If the count came back to zero again, the later answer would replace the
        // earlier one.
        if (--refs_ == 0)
            unloadAnswerAtLastRelease = library_.CanUnloadNow();
        return static_cast<ULONG>(refs_);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return DISP_E_BADINDEX; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override
    {
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return S_OK;
    }

    // E_FAIL stands for "never fully released", so a leaked sink reference can't pass for either
    // real answer.
    HRESULT unloadAnswerAtLastRelease = E_FAIL;

private:
    const ScopewellLibrary& library_;
    LONG refs_ = 0;
};

TEST(ComContract, LibraryStaysInUseUntilTheEndingControlHasLetGoOfEverything)
{
    OleApartment apartment;
    ScopewellLibrary library;
    UnloadProbeSink sink(library);
    {
        // The inner block sets the order of release: point, container, then control, whose end
        // drops the reference Advise took on the sink. The sink is declared outside and is still
        // there to be released and then read.
        ComPtr<IUnknown> control = library.CreateChatScan();
        ASSERT_TRUE(control);
        ComPtr<IConnectionPointContainer> container;
        ASSERT_EQ(S_OK, control.As(container, IID_IConnectionPointContainer));
        ComPtr<IConnectionPoint> point;
        ASSERT_EQ(S_OK, container->FindConnectionPoint(kDiidChatScan, point.put()));
        DWORD cookie = 0;
        ASSERT_EQ(S_OK, point->Advise(&sink, &cookie));
        // The host lets go without unadvising: the control's end releases the sink.
    }
    // S_FALSE during the sink's last Release shows the dying control still counted as a user of
    // the library; S_OK afterwards shows that this count was given back.
    EXPECT_EQ(S_FALSE, sink.unloadAnswerAtLastRelease);
    EXPECT_EQ(S_OK, library.CanUnloadNow());
}

} // namespace
} // namespace moxtrel::scopewell::test
