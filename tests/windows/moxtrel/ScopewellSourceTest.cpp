// Where Moxtrel's ChatScan controls come from: the class registered under its ProgID,
// or, when Scopewell is not registered, the Scopewell.dll in Moxtrel's own folder. Either
// way the rules answer; which library was loaded is read from the process's modules.

#include "EndToEndFixture.h"

#include "tests/windows/support/HostPaths.h"

#include <ole2.h>
#include <psapi.h>

#include <cctype>

namespace moxtrel::testing {
namespace {

using RegisterFunction = HRESULT(STDAPICALLTYPE*)();

// Calls the library's own DllRegisterServer or DllUnregisterServer, as regsvr32 would.
HRESULT CallRegistration(const std::string& library, const char* entry)
{
    win32::ScopedModule module(LoadLibraryA(library.c_str()));
    if (!module)
        return HRESULT_FROM_WIN32(GetLastError());
    const FARPROC function = GetProcAddress(module.get(), entry);
    if (!function)
        return HRESULT_FROM_WIN32(GetLastError());
    return reinterpret_cast<RegisterFunction>(reinterpret_cast<void*>(function))();
}

bool ProgIdRegistered()
{
    CLSID clsid{};
    return SUCCEEDED(CLSIDFromProgID(L"Scopewell.ChatScan", &clsid));
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The full paths of the process's modules named Scopewell.dll.
std::vector<std::string> ScopewellModulesOf(HANDLE process)
{
    std::vector<std::string> found;
    HMODULE modules[512];
    DWORD bytes = 0;
    if (!EnumProcessModules(process, modules, sizeof modules, &bytes))
        return found;
    for (DWORD i = 0; i < bytes / sizeof(HMODULE) && i < 512; ++i) {
        char path[MAX_PATH] = {};
        if (GetModuleFileNameExA(process, modules[i], path, MAX_PATH) == 0)
            continue;
        const std::string name = Lower(path);
        if (name.size() >= 14 && name.compare(name.size() - 14, 14, "\\scopewell.dll") == 0)
            found.push_back(name);
    }
    return found;
}

struct SourceCase {
    bool registered;
    const char* tag;
};

class ScopewellSourceTest : public EndToEndTest, public ::testing::WithParamInterface<SourceCase> {
protected:
    void SetUp() override
    {
        EndToEndTest::SetUp();
        ASSERT_TRUE(ole_.ready());
        // The build's own copy is the registered one; Moxtrel runs from a copy elsewhere.
        registeredLibrary_ = WindowsPathOf(ScopewellLibrary());
    }
    void TearDown() override
    {
        // Left unregistered, as a fresh prefix is.
        CallRegistration(registeredLibrary_, "DllUnregisterServer");
        EndToEndTest::TearDown();
    }
    win32::ScopedOleInitialize ole_;
    std::string registeredLibrary_;
};

TEST_P(ScopewellSourceTest, ControlsComeFromTheRightLibraryAndAnswer)
{
    if (GetParam().registered) {
        const HRESULT hr = CallRegistration(registeredLibrary_, "DllRegisterServer");
        ASSERT_TRUE(SUCCEEDED(hr)) << std::hex << hr;
    } else {
        CallRegistration(registeredLibrary_, "DllUnregisterServer"); // refuses when there is nothing to remove
    }
    ASSERT_EQ(ProgIdRegistered(), GetParam().registered);

    ConsoleScript script;
    script.Print(6000, "Padawan has defeated Bob!").Quit(9000);
    ASSERT_TRUE(StartConsole(GetParam().tag, script));
    Form1Driver form1 = StartMoxtrel(GetParam().tag);
    ASSERT_TRUE(form1.Window());

    const std::string besideProgram = Lower(moxtrel_->Folder() + "\\Scopewell.dll");
    const std::string expected = GetParam().registered ? Lower(registeredLibrary_) : besideProgram;
    const std::vector<std::string> loaded = ScopewellModulesOf(moxtrel_->Process().Handle());
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0], expected);

    ASSERT_TRUE(console_->Process().WaitForExit(60000));
    const std::vector<std::string> commands{"name", "say Good fight, Bob!"};
    EXPECT_EQ(Commands(), commands);
}

INSTANTIATE_TEST_SUITE_P(RegisteredOrNot, ScopewellSourceTest,
    ::testing::Values(SourceCase{true, "registered"}, SourceCase{false, "unregistered"}),
    [](const ::testing::TestParamInfo<SourceCase>& info) { return std::string(info.param.tag); });

} // namespace
} // namespace moxtrel::testing
