/*
 * Loads Scopewell.dll from beside the test program and reaches its COM entry points by export
 * name, so tests exercise registration, installation and object creation as a COM host does. The
 * module loaded by the constructor serves the later calls, which look up their function in it each
 * time. The free functions check the effects from outside: registry contents, reference counts and
 * the exit code of a real regsvr32 process.
 */
#include "tests/windows/scopewell/ScopewellLibrary.h"

#include <gtest/gtest.h>

namespace moxtrel::scopewell::test {

std::string LibraryPath()
{
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, length);
    // The +1 keeps the separator: C:\t\a.exe becomes C:\t\. With no separator, npos + 1 wraps to 0
    // and leaves just the DLL name.
    folder.resize(folder.find_last_of("\\/") + 1);
    return folder + "Scopewell.dll";
}

ScopewellLibrary::ScopewellLibrary()
    : module_(LoadLibraryA(LibraryPath().c_str()))
{
    // EXPECT, since the fatal ASSERT macros return from the function and can't be used in a
    // constructor.
    EXPECT_TRUE(module_) << "cannot load " << LibraryPath();
}

HRESULT ScopewellLibrary::RegisterServer() const
{
    return Export<HRESULT(STDAPICALLTYPE*)()>("DllRegisterServer")();
}

HRESULT ScopewellLibrary::UnregisterServer() const
{
    return Export<HRESULT(STDAPICALLTYPE*)()>("DllUnregisterServer")();
}

HRESULT ScopewellLibrary::Install(bool install, const wchar_t* commandLine) const
{
    return Export<HRESULT(STDAPICALLTYPE*)(BOOL, LPCWSTR)>("DllInstall")(install, commandLine);
}

HRESULT ScopewellLibrary::CanUnloadNow() const
{
    return Export<HRESULT(STDAPICALLTYPE*)()>("DllCanUnloadNow")();
}

win32::ComPtr<IUnknown> ScopewellLibrary::CreateChatScan() const
{
    auto getClassObject = Export<HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**)>("DllGetClassObject");
    win32::ComPtr<IClassFactory> factory;
    win32::ComPtr<IUnknown> control;
    // Any failure leaves control empty, so callers must test the pointer.
    if (SUCCEEDED(getClassObject(kClsidChatScan, IID_IClassFactory, factory.put_void())))
        factory->CreateInstance(nullptr, IID_IUnknown, control.put_void());
    return control;
}

ULONG ReferenceCount(IUnknown* object)
{
    object->AddRef();
    return object->Release();
}

bool ReadRegistryString(HKEY root, const std::string& key, const char* valueName, std::string* value)
{
    win32::ScopedRegKey opened;
    if (RegOpenKeyExA(root, key.c_str(), 0, KEY_READ, opened.put()) != ERROR_SUCCESS)
        return false;
    char buffer[1024];
    DWORD size = sizeof buffer;
    DWORD type = 0;
    // A null valueName reads the default value. Data over 1024 bytes or another type counts as
    // absent, and *value stays untouched.
    if (RegQueryValueExA(opened.get(), valueName, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) !=
            ERROR_SUCCESS ||
        type != REG_SZ)
        return false;
    // Registry strings may be stored without their terminator, so one is dropped just when
    // present: "abc" stored in 4 bytes gives 3 characters.
    value->assign(buffer, size > 0 && buffer[size - 1] == '\0' ? size - 1 : size);
    return true;
}

bool RegistryKeyExists(HKEY root, const std::string& key)
{
    win32::ScopedRegKey opened;
    return RegOpenKeyExA(root, key.c_str(), 0, KEY_READ, opened.put()) == ERROR_SUCCESS;
}

DWORD RunRegsvr32(const std::string& arguments)
{
    std::string commandLine = "regsvr32.exe " + arguments;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return static_cast<DWORD>(-1);
    win32::ScopedHandle processHandle(process.hProcess);
    win32::ScopedHandle threadHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    return exitCode;
}

} // namespace moxtrel::scopewell::test
