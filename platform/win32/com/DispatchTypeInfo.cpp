/*
 * Answers the IDispatch calls of a dual interface from the server's type library. GetTypeInfo,
 * GetIDsOfNames and Invoke each run Load first, which finds the library, the interface's dispatch
 * view and the interface view behind it, and keeps both views for later calls. When Load fails,
 * its error becomes the call's result, and the next call tries again.
 */
#include "platform/win32/com/DispatchTypeInfo.h"

#include "platform/win32/com/ComModule.h"

#include <string>

namespace moxtrel::win32::com {

HRESULT LoadServerTypeLib(const TypeLibIdentity& library, ITypeLib** out)
{
    // Whatever the reason for a failure here, the library in the module's own file is tried next.
    if (SUCCEEDED(LoadRegTypeLib(*library.libid, library.major, library.minor, library.lcid, out)))
        return S_OK;
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(ThisModule(), path, MAX_PATH);
    // A length of MAX_PATH means the path was cut short and would name the wrong file.
    if (length == 0 || length >= MAX_PATH)
        return HRESULT_FROM_WIN32(GetLastError());
    // REGKIND_NONE loads the library without registering it, so the registry stays as it was.
    return LoadTypeLibEx(path, REGKIND_NONE, out);
}

HRESULT LoadServerTypeInfo(const TypeLibIdentity& library, REFGUID guid, ITypeInfo** out)
{
    ComPtr<ITypeLib> typeLib;
    const HRESULT hr = LoadServerTypeLib(library, typeLib.put());
    if (FAILED(hr))
        return hr;
    return typeLib->GetTypeInfoOfGuid(guid, out);
}

DispatchTypeInfo::DispatchTypeInfo(const TypeLibIdentity& library, REFIID dualInterface)
    : library_(library)
    , interface_(dualInterface)
{
}

HRESULT DispatchTypeInfo::Load()
{
    // Both views are set together, so testing one is enough.
    if (dispatchView_)
        return S_OK;
    ComPtr<ITypeInfo> dispatchView;
    HRESULT hr = LoadServerTypeInfo(library_, interface_, dispatchView.put());
    if (FAILED(hr))
        return hr;
    // A dual interface is found as its dispatch view; its interface view is the one
    // implemented type of index -1.
    HREFTYPE interfaceView = 0;
    ComPtr<ITypeInfo> functions;
    hr = dispatchView->GetRefTypeOfImplType(static_cast<UINT>(-1), &interfaceView);
    if (SUCCEEDED(hr))
        hr = dispatchView->GetRefTypeInfo(interfaceView, functions.put());
    if (FAILED(hr))
        return hr;
    // Stored only once every step has succeeded; a failure halfway leaves the object as if Load
    // had not run.
    dispatchView_ = std::move(dispatchView);
    functions_ = std::move(functions);
    return S_OK;
}

HRESULT DispatchTypeInfo::GetTypeInfoCount(UINT* count)
{
    if (!count)
        return E_POINTER;
    *count = 1;
    return S_OK;
}

// The caller gets a reference of its own, made by copying the kept pointer and detaching the copy.
HRESULT DispatchTypeInfo::GetTypeInfo(UINT index, LCID, ITypeInfo** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (index != 0)
        return DISP_E_BADINDEX;
    const HRESULT hr = Load();
    if (FAILED(hr))
        return hr;
    *out = ComPtr<ITypeInfo>(dispatchView_).detach();
    return S_OK;
}

HRESULT DispatchTypeInfo::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
    // IDispatch reserves this parameter, and IID_NULL is its one valid value.
    if (!IsEqualIID(iid, IID_NULL))
        return DISP_E_UNKNOWNINTERFACE;
    const HRESULT hr = Load();
    if (FAILED(hr))
        return hr;
    return DispGetIDsOfNames(functions_.get(), names, count, ids);
}

HRESULT DispatchTypeInfo::Invoke(void* instance, DISPID id, REFIID iid, LCID, WORD flags, DISPPARAMS* params,
    VARIANT* result, EXCEPINFO* exception, UINT* argumentError)
{
    if (!IsEqualIID(iid, IID_NULL))
        return DISP_E_UNKNOWNINTERFACE;
    const HRESULT hr = Load();
    if (FAILED(hr))
        return hr;
    // DispInvoke converts the arguments to the parameter types the interface view declares, then
    // calls the method on instance.
    return DispInvoke(instance, functions_.get(), id, flags, params, result, exception, argumentError);
}

} // namespace moxtrel::win32::com
