#pragma once

#include "platform/win32/ScopedWin.h"

#include <oaidl.h>

namespace moxtrel::win32::com {

// The type library a server describes itself with: the registered one, or, for a server
// used without registration, the one in its own module's resources.
struct TypeLibIdentity {
    const GUID* libid;
    WORD major;
    WORD minor;
    LCID lcid;
};

HRESULT LoadServerTypeLib(const TypeLibIdentity& library, ITypeLib** out);
HRESULT LoadServerTypeInfo(const TypeLibIdentity& library, REFGUID guid, ITypeInfo** out);

// IDispatch of a dual interface, answered from the interface's type information, loaded
// once on first use and kept by the object. GetTypeInfo hands out the dispatch view, as
// type browsers and script hosts expect; calls go through the table of functions, which
// the interface view describes.
class DispatchTypeInfo {
public:
    DispatchTypeInfo(const TypeLibIdentity& library, REFIID dualInterface);

    HRESULT GetTypeInfoCount(UINT* count);
    HRESULT GetTypeInfo(UINT index, LCID lcid, ITypeInfo** out);
    HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids);
    // instance is the object's pointer of the dual interface, whose table of functions
    // the call goes through.
    HRESULT Invoke(void* instance, DISPID id, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
        EXCEPINFO* exception, UINT* argumentError);

private:
    HRESULT Load();

    TypeLibIdentity library_;
    IID interface_;
    ComPtr<ITypeInfo> dispatchView_;
    ComPtr<ITypeInfo> functions_;
};

} // namespace moxtrel::win32::com
