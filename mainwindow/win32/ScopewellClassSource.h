#pragma once

#include "platform/win32/ScopedWin.h"

#include <windows.h>
#include <unknwn.h>

namespace moxtrel::win32 {

// Where new ChatScan controls come from: the class registered under its ProgID, or, when
// Scopewell is not registered, Scopewell.dll in the program's own folder asked for its
// class factory directly, so that an unpacked folder runs without an administrator.
// The library so loaded stays loaded as long as this object lives.
class ScopewellClassSource {
public:
    ScopewellClassSource() = default;
    ScopewellClassSource(const ScopewellClassSource&) = delete;
    ScopewellClassSource& operator=(const ScopewellClassSource&) = delete;

    HRESULT CreateChatScan(ComPtr<IUnknown>& control);

private:
    HRESULT LoadLibraryBesideProgram();

    ScopedModule library_;
    ComPtr<IClassFactory> factory_; // released before the library is freed
};

} // namespace moxtrel::win32
