#pragma once

#include <windows.h>
#include <unknwn.h>

#include <cstddef>

namespace moxtrel::win32::com {

// Makes a new object and asks it for iid; the object's only reference then belongs to *out.
using CreateFunction = HRESULT (*)(REFIID iid, void** out);

struct ClassEntry {
    const CLSID* clsid;
    CreateFunction create;
};

// DllGetClassObject for a table of classes: one generic class factory per request.
HRESULT GetClassObject(const ClassEntry* classes, std::size_t count, REFCLSID clsid, REFIID iid, void** out);

} // namespace moxtrel::win32::com
