#pragma once

#include <windows.h>
#include <oaidl.h>

namespace moxtrel::scopewell {

// The C++ face of the dual interface _ChatScan (IID kIidChatScan); its functions follow
// IDispatch's in the order of the type library.
struct IChatScan : public IDispatch {
    virtual HRESULT STDMETHODCALLTYPE Send(BSTR* text) = 0; // [in, out], left unchanged
    virtual HRESULT STDMETHODCALLTYPE Say(BSTR* text) = 0;  // [in, out], left unchanged
};

} // namespace moxtrel::scopewell
