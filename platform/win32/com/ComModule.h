#pragma once

#include <windows.h>

// The state every in-process COM server keeps once: how many of its objects are alive and
// how many locks its class factories hold. DllCanUnloadNow answers from it.
namespace moxtrel::win32::com {

void ObjectCreated();
void ObjectDestroyed();
LONG ObjectCount();

void LockServer(bool lock);

// S_OK when no object is alive and no lock is held, S_FALSE otherwise.
HRESULT CanUnloadNow();

// The module (DLL or program) this code is linked into.
HMODULE ThisModule();

} // namespace moxtrel::win32::com
