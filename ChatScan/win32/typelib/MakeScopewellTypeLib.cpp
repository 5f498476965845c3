// Writes Scopewell's type library, run at build time. The library is made through the
// platform's own ICreateTypeLib2, which sets every flag the control needs (the class as
// a control, the dual interface hidden and not extensible).
//
// MakeScopewellTypeLib <output.tlb>

#include "ChatScan/win32/ScopewellIds.h"
#include "platform/win32/ScopedWin.h"

#include <oaidl.h>

#include <cstdio>
#include <cwchar>

using moxtrel::win32::ComPtr;
namespace ids = moxtrel::scopewell;

namespace {

// Builds a type library from a fixed description in one pass and saves it to the path given on the
// command line. The library comes first, then the two interfaces, then the class that refers to
// both, and the save is last. Check guards the COM calls and throws a Failure on a failing
// HRESULT, so a step runs only when those before it succeeded. main catches the Failure, prints
// the step with its code and returns 1.
struct Failure {
    // Callers pass string literals, so the pointer stays valid while the exception travels to
    // main.
    const char* step;
    HRESULT hr;
};

void Check(HRESULT hr, const char* step)
{
    // FAILED is true for negative codes only, so a success code such as S_FALSE passes.
    if (FAILED(hr))
        throw Failure{step, hr};
}

// AddRefTypeInfo takes an ITypeInfo, so a description made here is asked for that interface before
// the class can refer to it.
ComPtr<ITypeInfo> AsTypeInfo(ICreateTypeInfo* created)
{
    ComPtr<ITypeInfo> info;
    Check(created->QueryInterface(IID_ITypeInfo, info.put_void()), "QueryInterface(ITypeInfo)");
    return info;
}

// The handle has meaning only inside `from`, which is why IDispatch is referenced anew for each
// interface.
HREFTYPE Reference(ICreateTypeInfo* from, ITypeInfo* to)
{
    HREFTYPE reference = 0;
    Check(from->AddRefTypeInfo(to, &reference), "AddRefTypeInfo");
    return reference;
}

// One method with one BSTR parameter.
struct Method {
    const wchar_t* name;
    DISPID id;
    const wchar_t* parameter;
    bool byReference; // [in, out] BSTR* instead of [in] BSTR
};

void AddMethod(ICreateTypeInfo* info, UINT index, const Method& method, FUNCKIND kind)
{
    // Declared outside the branch because `parameter` may point to it until AddFuncDesc has read
    // it.
    TYPEDESC bstr{};
    bstr.vt = VT_BSTR;
    ELEMDESC parameter{};
    if (method.byReference) {
        // BSTR* takes two levels: VT_PTR here, whose lptdesc leads to VT_BSTR.
        parameter.tdesc.vt = VT_PTR;
        parameter.tdesc.lptdesc = &bstr;
        parameter.paramdesc.wParamFlags = PARAMFLAG_FIN | PARAMFLAG_FOUT;
    } else {
        parameter.tdesc.vt = VT_BSTR;
        parameter.paramdesc.wParamFlags = PARAMFLAG_FIN;
    }

    FUNCDESC function{};
    function.memid = method.id;
    function.funckind = kind;
    function.invkind = INVOKE_FUNC;
    function.callconv = CC_STDCALL;
    function.cParams = 1;
    function.lprgelemdescParam = &parameter;
    // The dual interface's functions return HRESULT; the event returns nothing.
    function.elemdescFunc.tdesc.vt = kind == FUNC_DISPATCH ? VT_VOID : VT_HRESULT;
    Check(info->AddFuncDesc(index, &function), "AddFuncDesc");

    // The function's own name comes first, then its parameters, so one parameter makes a count of
    // 2.
    LPOLESTR names[] = {const_cast<LPOLESTR>(method.name), const_cast<LPOLESTR>(method.parameter)};
    Check(info->SetFuncAndParamNames(index, names, 2), "SetFuncAndParamNames");
}

void MakeTypeLib(const wchar_t* path)
{
#ifdef _WIN64
    // The system kind sets the pointer size used for layout, and follows the bitness this tool is
    // built for.
    const SYSKIND system = SYS_WIN64;
#else
    const SYSKIND system = SYS_WIN32;
#endif
    ComPtr<ICreateTypeLib2> library;
    Check(CreateTypeLib2(system, path, library.put()), "CreateTypeLib2");
    Check(library->SetName(const_cast<LPOLESTR>(L"Scopewell")), "SetName");
    Check(library->SetDocString(const_cast<LPOLESTR>(L"Scopewell")), "SetDocString");
    Check(library->SetGuid(ids::kLibId), "SetGuid(library)");
    Check(library->SetVersion(ids::kTypeLibMajor, ids::kTypeLibMinor), "SetVersion");
    Check(library->SetLcid(ids::kTypeLibLcid), "SetLcid");

    ComPtr<ITypeLib> stdole;
    Check(LoadTypeLib(L"stdole2.tlb", stdole.put()), "LoadTypeLib(stdole2.tlb)");
    ComPtr<ITypeInfo> dispatch;
    Check(stdole->GetTypeInfoOfGuid(IID_IDispatch, dispatch.put()), "IDispatch's type info");

    // _ChatScan: the default, dual interface.
    ComPtr<ICreateTypeInfo> chatScan;
    Check(library->CreateTypeInfo(const_cast<LPOLESTR>(L"_ChatScan"), TKIND_INTERFACE, chatScan.put()),
        "CreateTypeInfo(_ChatScan)");
    Check(chatScan->SetGuid(ids::kIidChatScan), "SetGuid(_ChatScan)");
    Check(chatScan->SetTypeFlags(TYPEFLAG_FHIDDEN | TYPEFLAG_FDUAL | TYPEFLAG_FNONEXTENSIBLE | TYPEFLAG_FOLEAUTOMATION |
                                 TYPEFLAG_FDISPATCHABLE),
        "SetTypeFlags(_ChatScan)");
    // The base must be in place before LayOut: IDispatch fills vtable slots 0 to 6, so Send gets
    // slot 7 and Say slot 8. Swapping the two indexes below would change the binary interface.
    Check(chatScan->AddImplType(0, Reference(chatScan.get(), dispatch.get())), "AddImplType(_ChatScan)");
    AddMethod(chatScan.get(), 0, {L"Send", ids::kDispIdSend, L"Text", true}, FUNC_PUREVIRTUAL);
    AddMethod(chatScan.get(), 1, {L"Say", ids::kDispIdSay, L"Text", true}, FUNC_PUREVIRTUAL);
    Check(chatScan->LayOut(), "LayOut(_ChatScan)");

    // __ChatScan: the event interface, dispatch only.
    ComPtr<ICreateTypeInfo> events;
    // A dispatch interface adds no vtable slots; its event is reached through Invoke by DISPID,
    // hence FUNC_DISPATCH below.
    Check(library->CreateTypeInfo(const_cast<LPOLESTR>(L"__ChatScan"), TKIND_DISPATCH, events.put()),
        "CreateTypeInfo(__ChatScan)");
    Check(events->SetGuid(ids::kDiidChatScan), "SetGuid(__ChatScan)");
    Check(events->SetTypeFlags(TYPEFLAG_FHIDDEN | TYPEFLAG_FNONEXTENSIBLE | TYPEFLAG_FDISPATCHABLE),
        "SetTypeFlags(__ChatScan)");
    Check(events->AddImplType(0, Reference(events.get(), dispatch.get())), "AddImplType(__ChatScan)");
    AddMethod(events.get(), 0, {L"ChatScan", ids::kDispIdChatScanEvent, L"ChatLine", false}, FUNC_DISPATCH);
    Check(events->LayOut(), "LayOut(__ChatScan)");

    // ChatScan: the control.
    ComPtr<ICreateTypeInfo> control;
    Check(library->CreateTypeInfo(const_cast<LPOLESTR>(L"ChatScan"), TKIND_COCLASS, control.put()),
        "CreateTypeInfo(ChatScan)");
    Check(control->SetGuid(ids::kClsidChatScan), "SetGuid(ChatScan)");
    Check(control->SetTypeFlags(TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL), "SetTypeFlags(ChatScan)");
    // The temporary from AsTypeInfo lives until the whole statement ends, so its raw pointer is
    // valid during the call.
    Check(control->AddImplType(0, Reference(control.get(), AsTypeInfo(chatScan.get()).get())),
        "AddImplType(ChatScan, _ChatScan)");
    Check(control->SetImplTypeFlags(0, IMPLTYPEFLAG_FDEFAULT), "SetImplTypeFlags(_ChatScan)");
    Check(control->AddImplType(1, Reference(control.get(), AsTypeInfo(events.get()).get())),
        "AddImplType(ChatScan, __ChatScan)");
    // FSOURCE marks an interface the control calls rather than implements, so each direction has
    // its own default.
    Check(control->SetImplTypeFlags(1, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE), "SetImplTypeFlags(__ChatScan)");
    Check(control->LayOut(), "LayOut(ChatScan)");

    // The descriptions reach the disk only here; a failure earlier skips the save.
    Check(library->SaveAllChanges(), "SaveAllChanges");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: MakeScopewellTypeLib <output.tlb>\n");
        return 2;
    }
    try {
        wchar_t path[MAX_PATH];
        // The length -1 converts the terminator too, so at most MAX_PATH - 1 = 259 characters fit;
        // a longer path returns 0 and is reported as a failure.
        if (!MultiByteToWideChar(CP_ACP, 0, argv[1], -1, path, MAX_PATH))
            throw Failure{"the output path", HRESULT_FROM_WIN32(GetLastError())};
        MakeTypeLib(path);
    } catch (const Failure& failure) {
        std::fprintf(
            stderr, "MakeScopewellTypeLib: %s failed, 0x%08lX\n", failure.step, static_cast<unsigned long>(failure.hr));
        return 1;
    }
    return 0;
}
