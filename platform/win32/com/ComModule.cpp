/*
 * Holds the module's two counters, changed by interlocked operations so that threads can create
 * and release objects at the same time, and finds the module's own handle.
 */
#include "platform/win32/com/ComModule.h"

namespace moxtrel::win32::com {

namespace {
LONG objects = 0;
LONG locks = 0;
} // namespace

void ObjectCreated()
{
    InterlockedIncrement(&objects);
}
void ObjectDestroyed()
{
    InterlockedDecrement(&objects);
}
LONG ObjectCount()
{
    // Replacing 0 with 0 changes nothing, which makes this an atomic read.
    return InterlockedCompareExchange(&objects, 0, 0);
}

void LockServer(bool lock)
{
    if (lock)
        InterlockedIncrement(&locks);
    else
        InterlockedDecrement(&locks);
}

HRESULT CanUnloadNow()
{
    return ObjectCount() == 0 && InterlockedCompareExchange(&locks, 0, 0) == 0 ? S_OK : S_FALSE;
}

HMODULE ThisModule()
{
    HMODULE module = nullptr;
    // The address of this function lies in the module we are linked into.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCSTR>(&ThisModule), &module);
    // The handle carries no reference of its own, so callers must not free it.
    return module;
}

} // namespace moxtrel::win32::com
