// Where Moxtrel's ChatScan controls come from: the class registered under its ProgID,
// or, when that route gives no control (not registered, or registered from a copy that
// is gone), the Scopewell.dll in Moxtrel's own folder, also in a folder named outside the
// ANSI code page. Either way the rules answer; which library was loaded is read from the
// process's modules. With neither, Moxtrel says why in a message box and does not start.

#include "EndToEndFixture.h"

#include "ChatScan/win32/ScopewellIds.h"
#include "platform/win32/com/RegistrationTable.h"
#include "tools/harness/win32/HostPaths.h"
#include "tools/harness/win32/ProcessWindows.h"

#include <ole2.h>
#include <psapi.h>

namespace moxtrel::testsupport {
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

// The platform's regsvr32, silent; its exit code.
DWORD RunRegsvr32(const std::wstring& arguments)
{
    ChildProcess regsvr32(std::wstring(L"regsvr32.exe"), L"/s " + arguments);
    return regsvr32.Started() && regsvr32.WaitForExit(60000) ? regsvr32.ExitCode() : STILL_ACTIVE;
}

bool ProgIdRegistered()
{
    CLSID clsid{};
    return SUCCEEDED(CLSIDFromProgID(L"Scopewell.ChatScan", &clsid));
}

std::wstring Lower(std::wstring text)
{
    CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

// The full paths of the process's modules named Scopewell.dll, lowercased.
std::vector<std::wstring> ScopewellModulesOf(HANDLE process)
{
    const std::wstring name = L"\\scopewell.dll";
    std::vector<std::wstring> found;
    HMODULE modules[512];
    DWORD bytes = 0;
    if (!EnumProcessModules(process, modules, sizeof modules, &bytes))
        return found;
    for (DWORD i = 0; i < bytes / sizeof(HMODULE) && i < 512; ++i) {
        wchar_t path[MAX_PATH] = {};
        if (GetModuleFileNameExW(process, modules[i], path, MAX_PATH) == 0)
            continue;
        const std::wstring lower = Lower(path);
        if (lower.size() >= name.size() && lower.compare(lower.size() - name.size(), name.size(), name) == 0)
            found.push_back(lower);
    }
    return found;
}

// The per-user registration's server path, as the registry holds it.
std::wstring UserServerPath()
{
    const std::wstring key =
        L"Software\\Classes\\CLSID\\" + win32::com::WideGuidText(scopewell::kClsidChatScan) + L"\\InprocServer32";
    wchar_t path[1024] = {};
    DWORD size = sizeof path;
    if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, path, &size) != ERROR_SUCCESS)
        return {};
    return path;
}

// A copy of the build's Scopewell.dll in a folder of its own; its path.
std::wstring CopyLibraryInto(const std::string& folderTag)
{
    const std::wstring folder = WideFromAnsi(ScratchPath(std::string())) + WideFromUtf8(folderTag);
    CreateDirectoryW(folder.c_str(), nullptr);
    const std::wstring copy = folder + L"\\Scopewell.dll";
    return CopyFileW(WideFromAnsi(WindowsPathOf(ScopewellLibrary())).c_str(), copy.c_str(), FALSE) ? copy
                                                                                                   : std::wstring();
}

// Starts from an unregistered Scopewell and leaves it so, for the machine and the user.
class ScopewellSourceFixture : public EndToEndTest {
protected:
    void SetUp() override
    {
        EndToEndTest::SetUp();
        ASSERT_TRUE(ole_.ready());
        Unregister();
        ASSERT_FALSE(ProgIdRegistered());
    }
    void TearDown() override
    {
        moxtrel_.reset(); // the library it loaded is let go before its registration
        Unregister();
        EndToEndTest::TearDown();
    }
    // The build's own copy removes what any copy wrote: entries go by name, not by path.
    void Unregister()
    {
        CallRegistration(buildLibrary_, "DllUnregisterServer"); // refuses when there is nothing to remove
        RunRegsvr32(L"/u /n /i:user \"" + WideFromAnsi(buildLibrary_) + L"\"");
    }

    win32::ScopedOleInitialize ole_;
    const std::string buildLibrary_ = WindowsPathOf(ScopewellLibrary());
};

enum class Registration { Registered, NotRegistered, Stale, ForUserFromOtherFolder };

struct SourceCase {
    Registration registration;
    const char* name;
    const char* folder; // UTF-8: Moxtrel's own folder
    bool outsideCodePage;
};

class ScopewellSourceTest : public ScopewellSourceFixture, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(ScopewellSourceTest, ControlsComeFromTheRightLibraryAndAnswer)
{
    std::wstring registered; // the library the registry names, when it is to be used
    switch (GetParam().registration) {
    case Registration::Registered: {
        const HRESULT hr = CallRegistration(buildLibrary_, "DllRegisterServer");
        ASSERT_TRUE(SUCCEEDED(hr)) << std::hex << hr;
        registered = WideFromAnsi(buildLibrary_);
        break;
    }
    case Registration::NotRegistered:
        break;
    case Registration::Stale: {
        // Registered machine-wide from a copy that was deleted afterwards.
        const std::wstring copy = CopyLibraryInto("stale-copy");
        ASSERT_FALSE(copy.empty());
        const HRESULT hr = CallRegistration(AnsiFromWide(copy), "DllRegisterServer");
        ASSERT_TRUE(SUCCEEDED(hr)) << std::hex << hr;
        ASSERT_TRUE(DeleteFileW(copy.c_str()));
        break;
    }
    case Registration::ForUserFromOtherFolder: {
        const std::wstring copy = CopyLibraryInto("Иван-regsvr32");
        ASSERT_FALSE(copy.empty());
        ASSERT_EQ(RunRegsvr32(L"/n /i:user \"" + copy + L"\""), 0u);
        EXPECT_EQ(Lower(UserServerPath()), Lower(copy)); // the path whole, not with "?"
        // Wine's classes root does not show the user's own classes, so there the class
        // stays unknown and the folder's copy serves; Windows uses the registered one.
        if (ProgIdRegistered())
            registered = copy;
        break;
    }
    }
    if (GetParam().registration != Registration::ForUserFromOtherFolder) {
        ASSERT_EQ(ProgIdRegistered(), GetParam().registration != Registration::NotRegistered);
    }

    ConsoleScript script;
    script.AwaitName(0).Print(0, "Padawan has defeated Bob!").AwaitTook(0, "say Good fight, Bob!").Quit(0);
    ASSERT_TRUE(StartConsole(GetParam().name, script));
    Form1Driver form1 = StartMoxtrel(GetParam().folder);
    ASSERT_TRUE(form1.Window());
    // Whether the folder's name survives the ANSI code page is what the case is about.
    EXPECT_EQ(WideFromAnsi(moxtrel_->Folder()) != moxtrel_->WideFolder(), GetParam().outsideCodePage);

    const std::wstring besideProgram = moxtrel_->WideFolder() + L"\\Scopewell.dll";
    const std::vector<std::wstring> loaded = ScopewellModulesOf(moxtrel_->Process().Handle());
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0], Lower(registered.empty() ? besideProgram : registered));

    ASSERT_TRUE(console_->Process().WaitForExit(120000));
    EXPECT_EQ(console_->MissedStep(), "");
    const std::vector<std::string> commands{"name", "say Good fight, Bob!"};
    EXPECT_EQ(Commands(), commands);
}

INSTANTIATE_TEST_SUITE_P(Routes, ScopewellSourceTest,
    ::testing::Values(SourceCase{Registration::Registered, "Registered", "registered", false},
        SourceCase{Registration::NotRegistered, "NotRegistered", "unregistered", false},
        SourceCase{Registration::Stale, "StaleRegistration", "stale", false},
        SourceCase{Registration::NotRegistered, "CyrillicFolder", "Иван", true},
        SourceCase{Registration::NotRegistered, "AccentedFolder", "café", false},
        SourceCase{Registration::ForUserFromOtherFolder, "ForUserFromCyrillicFolder", "Иван-user", true}),
    [](const ::testing::TestParamInfo<SourceCase>& info) { return std::string(info.param.name); });

BOOL CALLBACK AppendStaticText(HWND child, LPARAM into)
{
    wchar_t className[32] = {};
    GetClassNameW(child, className, 32);
    if (lstrcmpiW(className, L"Static") == 0) {
        wchar_t text[2048] = {};
        GetWindowTextW(child, text, 2048);
        *reinterpret_cast<std::wstring*>(into) += text;
    }
    return TRUE;
}

// The texts of a dialog's static controls, one after another.
std::wstring StaticTextsOf(HWND dialog)
{
    std::wstring texts;
    EnumChildWindows(dialog, AppendStaticText, reinterpret_cast<LPARAM>(&texts));
    return texts;
}

std::wstring SystemText(DWORD error)
{
    wchar_t text[512] = {};
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text, 512, nullptr);
    std::wstring result(text, length);
    while (!result.empty() && (result.back() == L'\n' || result.back() == L'\r' || result.back() == L' '))
        result.pop_back();
    return result;
}

class MissingLibraryTest : public ScopewellSourceFixture {};

// Neither route gives a control: the message box names the file tried and the system's
// reason; once it is dismissed the program ends with a failure code, and neither the
// store nor the game has been touched.
TEST_F(MissingLibraryTest, TellsWhyAndEndsWithoutTouchingTheStoreOrTheGame)
{
    WriteMoxtrelSetting("txt1", "kept");
    ASSERT_TRUE(StartConsole("no-library", ConsoleScript()));
    moxtrel_ = std::make_unique<MoxtrelSession>(MoxtrelProgram(), std::string(), "Иван-no-library");
    ASSERT_TRUE(moxtrel_->Process().Started());

    const HWND box = WaitForVisibleWindow(moxtrel_->Process().Id(), "Moxtrel", 30000);
    ASSERT_TRUE(box);
    const std::wstring text = StaticTextsOf(box);
    EXPECT_NE(text.find(moxtrel_->WideFolder() + L"\\Scopewell.dll"), std::wstring::npos);
    const std::wstring reason = SystemText(ERROR_MOD_NOT_FOUND);
    ASSERT_FALSE(reason.empty());
    EXPECT_NE(text.find(reason), std::wstring::npos);
    EXPECT_FALSE(FindVisibleWindow(moxtrel_->Process().Id(), kForm1Caption)) << "no main window";
    // Owned by the window that was not shown, and so centred where it would have been.
    HWND owner = GetWindow(box, GW_OWNER);
    char ownerClass[32] = {};
    GetClassNameA(owner, ownerClass, sizeof ownerClass);
    EXPECT_STREQ(ownerClass, "MoxtrelForm1");
    RECT boxArea{};
    RECT ownerArea{};
    GetWindowRect(box, &boxArea);
    GetWindowRect(owner, &ownerArea);
    EXPECT_NEAR((boxArea.left + boxArea.right) / 2, (ownerArea.left + ownerArea.right) / 2, 1);
    EXPECT_NEAR((boxArea.top + boxArea.bottom) / 2, (ownerArea.top + ownerArea.bottom) / 2, 1);
    EXPECT_EQ(GetForegroundWindow(), box) << "in front";

    PostMessageW(box, WM_COMMAND, IDOK, 0); // the OK button
    ASSERT_TRUE(moxtrel_->Process().WaitForExit(20000));
    EXPECT_NE(moxtrel_->Process().ExitCode(), 0u);
    EXPECT_EQ(ReadMoxtrelSetting("txt1"), "kept");
    EXPECT_FALSE(HasMoxtrelSetting("enabled1"));
    EXPECT_TRUE(Commands().empty());
}

} // namespace
} // namespace moxtrel::testsupport
