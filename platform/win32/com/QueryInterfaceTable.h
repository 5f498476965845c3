#pragma once

#include <windows.h>
#include <unknwn.h>

#include <cstddef>

namespace moxtrel::win32::com {

// One row of an object's QueryInterface table: an interface id and how to reach that
// interface of the object. The first row's interface is the object's identity (IUnknown).
template <typename Object>
struct InterfaceEntry {
    const IID* iid;
    IUnknown* (*get)(Object* object);
};

template <typename Object, std::size_t N>
HRESULT QueryInterfaceFromTable(Object* object, const InterfaceEntry<Object> (&table)[N], REFIID iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    IUnknown* found = nullptr;
    if (IsEqualIID(iid, IID_IUnknown))
        found = table[0].get(object);
    for (std::size_t i = 0; !found && i < N; ++i) {
        if (IsEqualIID(iid, *table[i].iid))
            found = table[i].get(object);
    }
    if (!found)
        return E_NOINTERFACE;
    found->AddRef();
    *out = found;
    return S_OK;
}

} // namespace moxtrel::win32::com
