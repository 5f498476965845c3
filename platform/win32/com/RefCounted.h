#pragma once

#include "platform/win32/com/ComModule.h"

#include <windows.h>
#include <unknwn.h>

namespace moxtrel::win32::com {

// The one reference count of a COM object with the interfaces given, and the object's
// share of the module's count. The creator holds the first reference. The object's own
// QueryInterface goes through its table (QueryInterfaceTable.h).
//
// The module hears of the object's end only in this base's destructor, after the
// object's members (its site, sinks and windows) are gone, so that DllCanUnloadNow never
// says yes while any of the object's code can still run.
template <typename... Interfaces>
class RefCounted : public Interfaces... {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&refs_)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG refs = InterlockedDecrement(&refs_);
        if (refs == 0)
            delete this;
        return static_cast<ULONG>(refs);
    }

protected:
    RefCounted() { ObjectCreated(); }
    // Virtual: the last Release deletes through this base.
    virtual ~RefCounted() { ObjectDestroyed(); }

private:
    LONG refs_ = 1;
};

} // namespace moxtrel::win32::com
