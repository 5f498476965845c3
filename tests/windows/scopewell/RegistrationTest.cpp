/*
 * Checks that registering the ChatScan library writes the expected keys and values, that
 * unregistering removes them again, and that COM can find the class in between. One parameterised
 * test runs the same round trip for the machine and for the current user, through regsvr32 and
 * through direct calls into the library. Register picks the route from the case, and the test then
 * reads the registry below Software\Classes of the root the case names. Two further tests cover
 * creation by ProgID and a refused install argument. The tests change the real registry, so each
 * round trip ends by unregistering.
 */
#include "tests/windows/scopewell/ScopewellLibrary.h"

#include "platform/win32/com/RegistrationTable.h"

#include <gtest/gtest.h>

#include <olectl.h>

#include <vector>

namespace moxtrel::scopewell::test {
namespace {

using win32::ComPtr;
using win32::com::GuidText;

const std::string kClassKey = "CLSID\\" + GuidText(kClsidChatScan);

struct ExpectedValue {
    std::string key; // under Software\Classes
    // Null stands for the key's default value.
    const char* valueName;
    std::string data;
};

// Built at run time because several entries contain the path of the library under test, which
// registration has to write as it is.
std::vector<ExpectedValue> ExpectedValues()
{
    const std::string module = LibraryPath();
    return {
        {kClassKey, nullptr, "ChatScan Control"},
        {kClassKey + "\\InprocServer32", nullptr, module},
        {kClassKey + "\\InprocServer32", "ThreadingModel", "Apartment"},
        {kClassKey + "\\ToolboxBitmap32", nullptr, module + ", 30000"},
        {kClassKey + "\\TypeLib", nullptr, GuidText(kLibId)},
        {kClassKey + "\\Version", nullptr, "8.0"},
        {kClassKey + "\\MiscStatus", nullptr, "0"},
        // OLEMISC_ACTIVATEWHENVISIBLE | SETCLIENTSITEFIRST | INSIDEOUT | CANTLINKINSIDE | NOUIACTIVATE
        {kClassKey + "\\MiscStatus\\1", nullptr, "147856"},
        {kClassKey + "\\ProgID", nullptr, "Scopewell.ChatScan"},
        {"Scopewell.ChatScan\\CLSID", nullptr, GuidText(kClsidChatScan)},
    };
}

enum class Via { InProcess, Regsvr32 };

// One way to register and the place its keys must go; otherRoot catches a registration that lands
// in the wrong scope.
struct RegistrationCase {
    const char* name;
    HKEY root;      // where the classes must appear
    HKEY otherRoot; // where they must not
    Via via;
    bool perUser;
};

const RegistrationCase kCases[] = {
    {"MachineThroughRegsvr32", HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER, Via::Regsvr32, false},
    {"UserThroughRegsvr32", HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, Via::Regsvr32, true},
    {"MachineInProcess", HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER, Via::InProcess, false},
    {"UserInProcess", HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, Via::InProcess, true},
};

class RegistrationTest : public ::testing::TestWithParam<RegistrationCase> {
protected:
    void Register(bool install)
    {
        const RegistrationCase& c = GetParam();
        if (c.via == Via::Regsvr32) {
            const std::string path = "\"" + LibraryPath() + "\"";
            // For a user this gives "/s /n /i:user " when installing and "/s /u /n /i:user " when
            // removing. /i:user calls DllInstall with "user", and /n keeps regsvr32 from calling
            // DllRegisterServer or DllUnregisterServer as well, which the machine-wide cases rely
            // on. The path is quoted because it may contain spaces.
            std::string arguments = std::string("/s ") + (install ? "" : "/u ") + (c.perUser ? "/n /i:user " : "");
            ASSERT_EQ(0u, RunRegsvr32(arguments + path));
        } else if (c.perUser) {
            ASSERT_EQ(S_OK, library_.Install(install, L"user"));
        } else {
            ASSERT_EQ(S_OK, install ? library_.RegisterServer() : library_.UnregisterServer());
        }
    }

    static std::string Classes(const std::string& key) { return "Software\\Classes\\" + key; }

    OleApartment apartment_;
    ScopewellLibrary library_;
};

TEST_P(RegistrationTest, WritesTheTableAndRemovesExactlyIt)
{
    const RegistrationCase& c = GetParam();
    // A value of someone else's under a key we share must survive our unregistration.
    HKEY foreign = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(c.root, Classes("Scopewell.ChatScan").c_str(), 0, nullptr, 0,
                                 KEY_SET_VALUE, nullptr, &foreign, nullptr));
    // 4 bytes: the three letters and the terminating null, which REG_SZ data includes.
    RegSetValueExA(foreign, "Keep", 0, REG_SZ, reinterpret_cast<const BYTE*>("yes"), 4);
    RegCloseKey(foreign);

    Register(true);
    for (const ExpectedValue& expected : ExpectedValues()) {
        std::string data;
        EXPECT_TRUE(ReadRegistryString(c.root, Classes(expected.key), expected.valueName, &data))
            << expected.key << " " << (expected.valueName ? expected.valueName : "(default)");
        EXPECT_EQ(expected.data, data) << expected.key;
    }
    // Checked for presence alone, since no value is expected in it.
    EXPECT_TRUE(RegistryKeyExists(c.root, Classes(kClassKey + "\\Control")));
    EXPECT_FALSE(RegistryKeyExists(c.otherRoot, Classes(kClassKey)));
    ComPtr<ITypeLib> typeLib;
    // Version 8.0 and locale 1033, US English. Loading by id proves that the type library's own
    // registration, which is not in the table, works too.
    EXPECT_EQ(S_OK, LoadRegTypeLib(kLibId, 8, 0, 1033, typeLib.put()));
    typeLib.reset();

    Register(false);
    EXPECT_FALSE(RegistryKeyExists(c.root, Classes(kClassKey)));
    // The subkey goes while its parent stays, because the parent still holds the foreign value.
    EXPECT_FALSE(RegistryKeyExists(c.root, Classes("Scopewell.ChatScan\\CLSID")));
    std::string kept;
    EXPECT_TRUE(ReadRegistryString(c.root, Classes("Scopewell.ChatScan"), "Keep", &kept));
    EXPECT_NE(S_OK, LoadRegTypeLib(kLibId, 8, 0, 1033, typeLib.put()));

    // RegDeleteKeyA refuses a key that has subkeys, so this works once unregistration has taken
    // CLSID away.
    RegDeleteKeyA(c.root, Classes("Scopewell.ChatScan").c_str());
}

INSTANTIATE_TEST_SUITE_P(Scopes, RegistrationTest, ::testing::ValuesIn(kCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RegistrationCreation, ProgIdAndCreationWorkOnlyWhileRegistered)
{
    OleApartment apartment;
    ScopewellLibrary library;
    ASSERT_EQ(0u, RunRegsvr32("/s \"" + LibraryPath() + "\""));

    CLSID clsid{};
    ASSERT_EQ(S_OK, CLSIDFromProgID(L"Scopewell.ChatScan", &clsid));
    EXPECT_TRUE(IsEqualCLSID(kClsidChatScan, clsid));
    ComPtr<IDispatch> control;
    ASSERT_EQ(S_OK, CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, control.put_void()));
    ComPtr<IChatScan> dual;
    EXPECT_EQ(S_OK, control.As(dual, kIidChatScan));
    // Both references go before unregistration, which also leaves control empty for the attempt
    // below.
    dual.reset();
    control.reset();

    ASSERT_EQ(0u, RunRegsvr32("/s /u \"" + LibraryPath() + "\""));
    // After unregistration the two lookups fail differently: the ProgID no longer maps to a class,
    // and the class id, though known to the test, has no server.
    EXPECT_EQ(CO_E_CLASSSTRING, CLSIDFromProgID(L"Scopewell.ChatScan", &clsid));
    EXPECT_EQ(REGDB_E_CLASSNOTREG,
        CoCreateInstance(kClsidChatScan, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, control.put_void()));
}

TEST(RegistrationCreation, UnknownInstallCommandLineIsRefused)
{
    ScopewellLibrary library;
    // An unknown scope must be refused before anything is written, so both roots are checked and
    // not just the user's.
    EXPECT_EQ(E_INVALIDARG, library.Install(true, L"everyone"));
    EXPECT_FALSE(RegistryKeyExists(HKEY_CURRENT_USER, "Software\\Classes\\" + kClassKey));
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, "Software\\Classes\\" + kClassKey));
}

} // namespace
} // namespace moxtrel::scopewell::test
