#include "ChatScan/win32/ScopewellRegistration.h"

#include "ChatScan/win32/ChatScanControl.h"
#include "ChatScan/win32/ScopewellIds.h"
#include "ChatScan/win32/ScopewellResources.h"
#include "platform/win32/ScopedWin.h"
#include "platform/win32/com/ComModule.h"

#include <olectl.h>

#include <string>

namespace moxtrel::scopewell {

using namespace moxtrel::win32;
using com::RegistrationScope;

namespace {

#define CHATSCAN_KEY "CLSID\\{CLSID}"
#define STR2(x) #x
#define STR(x) STR2(x)

// Everything the class writes under its classes root, in the order written.
const com::RegistryEntry kChatScanEntries[] = {
    {CHATSCAN_KEY, nullptr, SCOPEWELL_USER_TYPE},
    {CHATSCAN_KEY "\\InprocServer32", nullptr, "{MODULE}"},
    {CHATSCAN_KEY "\\InprocServer32", "ThreadingModel", "Apartment"},
    {CHATSCAN_KEY "\\Control", nullptr, nullptr},
    {CHATSCAN_KEY "\\ToolboxBitmap32", nullptr, "{MODULE}, " STR(IDB_TOOLBOX)},
    {CHATSCAN_KEY "\\TypeLib", nullptr, "{LIBID}"},
    {CHATSCAN_KEY "\\Version", nullptr, STR(SCOPEWELL_TYPELIB_MAJOR) "." STR(SCOPEWELL_TYPELIB_MINOR)},
    {CHATSCAN_KEY "\\MiscStatus", nullptr, "0"},
    {CHATSCAN_KEY "\\MiscStatus\\1", nullptr, "{MISCSTATUS}"},
    {CHATSCAN_KEY "\\ProgID", nullptr, SCOPEWELL_PROGID},
    {SCOPEWELL_PROGID, nullptr, SCOPEWELL_USER_TYPE},
    {SCOPEWELL_PROGID "\\CLSID", nullptr, "{CLSID}"},
};

#undef STR
#undef STR2
#undef CHATSCAN_KEY

// Wide, so that a folder named outside the ANSI code page is registered as it is.
std::wstring ModulePath()
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(com::ThisModule(), path, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::wstring(path, length) : std::wstring();
}

com::Substitutions ChatScanSubstitutions(const std::wstring& module)
{
    return {{L"{CLSID}", com::WideGuidText(kClsidChatScan)}, {L"{LIBID}", com::WideGuidText(kLibId)},
        {L"{MODULE}", module}, {L"{MISCSTATUS}", std::to_wstring(ChatScanControl::kMiscStatus)}};
}

// The per-user forms of type library registration are not in every SDK's headers; they
// are looked up in oleaut32 itself.
using RegisterForUserFunction = HRESULT(WINAPI*)(ITypeLib*, OLECHAR*, OLECHAR*);
using UnregisterForUserFunction = HRESULT(WINAPI*)(REFGUID, WORD, WORD, LCID, SYSKIND);

template <typename Function>
Function OleAutomationFunction(const char* name)
{
    HMODULE oleaut32 = GetModuleHandleA("oleaut32.dll");
    return oleaut32 ? reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(oleaut32, name)))
                    : nullptr;
}

HRESULT RegisterTypeLibrary(RegistrationScope scope, const std::wstring& module)
{
    std::wstring path = module; // the registration calls take a writable path
    ComPtr<ITypeLib> typeLib;
    HRESULT hr = LoadTypeLibEx(path.c_str(), REGKIND_NONE, typeLib.put());
    if (FAILED(hr))
        return hr;
    if (scope == RegistrationScope::Machine)
        return RegisterTypeLib(typeLib.get(), path.data(), nullptr);
    auto forUser = OleAutomationFunction<RegisterForUserFunction>("RegisterTypeLibForUser");
    return forUser ? forUser(typeLib.get(), path.data(), nullptr) : E_NOTIMPL;
}

HRESULT UnregisterTypeLibrary(RegistrationScope scope)
{
#ifdef _WIN64
    const SYSKIND system = SYS_WIN64;
#else
    const SYSKIND system = SYS_WIN32;
#endif
    HRESULT hr = E_NOTIMPL;
    if (scope == RegistrationScope::Machine) {
        hr = UnRegisterTypeLib(kLibId, kTypeLibMajor, kTypeLibMinor, kTypeLibLcid, system);
    } else if (auto forUser = OleAutomationFunction<UnregisterForUserFunction>("UnRegisterTypeLibForUser")) {
        hr = forUser(kLibId, kTypeLibMajor, kTypeLibMinor, kTypeLibLcid, system);
    }
    // Not registered is what unregistering wants.
    return hr == TYPE_E_REGISTRYACCESS || hr == TYPE_E_LIBNOTREGISTERED ? S_OK : hr;
}

} // namespace

HRESULT RegisterScopewell(RegistrationScope scope)
{
    const std::wstring module = ModulePath();
    if (module.empty())
        return SELFREG_E_CLASS;
    const ScopedRegKey root = com::OpenClassesRoot(scope);
    if (!root)
        return SELFREG_E_CLASS;
    const com::Substitutions substitutions = ChatScanSubstitutions(module);
    if (com::WriteEntries(root.get(), kChatScanEntries, std::size(kChatScanEntries), substitutions) != ERROR_SUCCESS) {
        com::RemoveEntries(root.get(), kChatScanEntries, std::size(kChatScanEntries), substitutions);
        return SELFREG_E_CLASS;
    }
    if (FAILED(RegisterTypeLibrary(scope, module))) {
        com::RemoveEntries(root.get(), kChatScanEntries, std::size(kChatScanEntries), substitutions);
        return SELFREG_E_TYPELIB;
    }
    return S_OK;
}

HRESULT UnregisterScopewell(RegistrationScope scope)
{
    const ScopedRegKey root = com::OpenClassesRoot(scope);
    if (!root)
        return SELFREG_E_CLASS;
    const LONG classes = com::RemoveEntries(
        root.get(), kChatScanEntries, std::size(kChatScanEntries), ChatScanSubstitutions(ModulePath()));
    const HRESULT typeLib = UnregisterTypeLibrary(scope);
    if (classes != ERROR_SUCCESS)
        return SELFREG_E_CLASS;
    return FAILED(typeLib) ? SELFREG_E_TYPELIB : S_OK;
}

} // namespace moxtrel::scopewell
