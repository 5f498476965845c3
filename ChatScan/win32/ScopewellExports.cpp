// The entry points of Scopewell.dll, exported by name through Scopewell.def.

#include "ChatScan/win32/ChatScanControl.h"
#include "ChatScan/win32/ChatScanWindow.h"
#include "ChatScan/win32/PollTimerWindow.h"
#include "ChatScan/win32/ScopewellIds.h"
#include "ChatScan/win32/ScopewellRegistration.h"
#include "platform/win32/com/ClassFactory.h"
#include "platform/win32/com/ComModule.h"

#include <cwchar>
#include <iterator>

using namespace moxtrel;
using win32::com::RegistrationScope;

namespace {

const win32::com::ClassEntry kClasses[] = {
    {&scopewell::kClsidChatScan, &scopewell::ChatScanControl::Create},
};

// DllInstall's command line: "user" for the current user only (regsvr32 /n /i:user),
// nothing or "machine" for the machine.
bool ScopeFromCommandLine(LPCWSTR commandLine, RegistrationScope* scope)
{
    if (!commandLine || !*commandLine || _wcsicmp(commandLine, L"machine") == 0) {
        *scope = RegistrationScope::Machine;
        return true;
    }
    if (_wcsicmp(commandLine, L"user") == 0) {
        *scope = RegistrationScope::User;
        return true;
    }
    return false;
}

} // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved)
{
    // Unloaded by FreeLibrary (not at process exit): the window classes go with the code.
    if (reason == DLL_PROCESS_DETACH && !reserved) {
        scopewell::PollTimerWindow::UnregisterWindowClass();
        scopewell::ChatScanWindow::UnregisterWindowClass();
    }
    return TRUE;
}

HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID iid, LPVOID* out)
{
    return win32::com::GetClassObject(kClasses, std::size(kClasses), clsid, iid, out);
}

HRESULT STDAPICALLTYPE DllCanUnloadNow()
{
    return win32::com::CanUnloadNow();
}

HRESULT STDAPICALLTYPE DllRegisterServer()
{
    return scopewell::RegisterScopewell(RegistrationScope::Machine);
}

HRESULT STDAPICALLTYPE DllUnregisterServer()
{
    return scopewell::UnregisterScopewell(RegistrationScope::Machine);
}

HRESULT STDAPICALLTYPE DllInstall(BOOL install, LPCWSTR commandLine)
{
    RegistrationScope scope;
    if (!ScopeFromCommandLine(commandLine, &scope))
        return E_INVALIDARG;
    return install ? scopewell::RegisterScopewell(scope) : scopewell::UnregisterScopewell(scope);
}

} // extern "C"
