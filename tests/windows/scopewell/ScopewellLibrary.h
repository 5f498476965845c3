#pragma once

#include "ChatScan/win32/ChatScanInterface.h"
#include "ChatScan/win32/ScopewellIds.h"
#include "platform/win32/ScopedWin.h"

#include <ole2.h>

#include <string>

namespace moxtrel::scopewell::test {

// Scopewell.dll as the tests load it: from the test program's own folder.
std::string LibraryPath();

class ScopewellLibrary {
public:
    ScopewellLibrary();
    HMODULE get() const { return module_.get(); }

    HRESULT RegisterServer() const;
    HRESULT UnregisterServer() const;
    HRESULT Install(bool install, const wchar_t* commandLine) const;
    HRESULT CanUnloadNow() const;
    // A new ChatScan straight from the library's class factory, without the registry.
    win32::ComPtr<IUnknown> CreateChatScan() const;

private:
    template <typename Function>
    Function Export(const char* name) const
    {
        return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module_.get(), name)));
    }

    win32::ScopedModule module_;
};

// One OLE apartment for a test's scope.
using OleApartment = win32::ScopedOleInitialize;

// The reference count an object reports after one AddRef and Release of ours.
ULONG ReferenceCount(IUnknown* object);

// The default value or a named string value of a key, or nothing.
bool ReadRegistryString(HKEY root, const std::string& key, const char* valueName, std::string* value);
bool RegistryKeyExists(HKEY root, const std::string& key);

// Runs the platform's regsvr32 with the arguments and waits for it; its exit code.
DWORD RunRegsvr32(const std::string& arguments);

} // namespace moxtrel::scopewell::test
