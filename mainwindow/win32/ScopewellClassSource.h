#pragma once

#include "platform/win32/ScopedWin.h"

#include <windows.h>
#include <unknwn.h>

#include <string>

namespace moxtrel::win32 {

// Where new ChatScan controls come from: the class registered under its ProgID, or, when
// that gives no control for whatever reason (not registered, or registered from a copy
// that is gone or cannot be loaded), Scopewell.dll in the program's own folder asked for
// its class factory directly, so that an unpacked folder runs without an administrator.
// The library so loaded stays loaded as long as this object lives.
class ScopewellClassSource {
public:
    ScopewellClassSource() = default;
    ScopewellClassSource(const ScopewellClassSource&) = delete;
    ScopewellClassSource& operator=(const ScopewellClassSource&) = delete;

    HRESULT CreateChatScan(ComPtr<IUnknown>& control);

    // For the user, after CreateChatScan failed: what each route tried and the platform's
    // words for why it failed.
    std::wstring FailureReport() const;

private:
    HRESULT LoadLibraryBesideProgram();

    ScopedModule library_;
    ComPtr<IClassFactory> factory_; // released before the library is freed
    HRESULT registeredError_ = S_OK;
    std::wstring libraryPath_; // the file the second route asked for
    HRESULT libraryError_ = S_OK;
};

} // namespace moxtrel::win32
