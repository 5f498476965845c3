/*
 * Provides an event sink that keeps a list of the calls it receives, for tests to read afterwards
 * or to react to at once. A source obtains it through QueryInterface, as plain IDispatch or by the
 * event interface's id, and then delivers events through Invoke. Invoke appends to calls before it
 * runs onCall, so a callback finds its own event already in the list.
 */
#pragma once

#include "ChatScan/win32/ScopewellIds.h"

#include <oaidl.h>

#include <functional>
#include <string>
#include <vector>

namespace moxtrel::scopewell::test {

// An event sink of __ChatScan that records every call it receives. It lives on the
// test's stack; its reference count is checked, never used to delete it.
class RecordingSink final : public IDispatch {
public:
    struct Call {
        DISPID member;
        std::wstring chatLine;
    };

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) || IsEqualIID(iid, kDiidChatScan)) {
            AddRef();
            *out = static_cast<IDispatch*>(this);
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&refs_)); }
    ULONG STDMETHODCALLTYPE Release() override { return static_cast<ULONG>(InterlockedDecrement(&refs_)); }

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
    HRESULT STDMETHODCALLTYPE Invoke(
        DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT*, EXCEPINFO*, UINT*) override
    {
        // The marker text stays unless the call is a method with exactly one BSTR, so a wrongly
        // shaped event shows up as a mismatch. A null BSTR counts as the empty string.
        Call call{member, L"<not one BSTR argument>"};
        if (flags == DISPATCH_METHOD && params && params->cArgs == 1 && params->rgvarg[0].vt == VT_BSTR)
            call.chatLine = params->rgvarg[0].bstrVal ? params->rgvarg[0].bstrVal : L"";
        calls.push_back(call);
        if (onCall)
            onCall(call);
        return S_OK;
    }

    LONG References() const { return refs_; }

    std::vector<Call> calls;
    std::function<void(const Call&)> onCall;

private:
    // Starts at 0, so References() is just what others hold.
    LONG refs_ = 0;
};

} // namespace moxtrel::scopewell::test
