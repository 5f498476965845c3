#include "platform/win32/RegistrySettingsStore.h"
#include "platform/win32/ScopedWin.h"
#include "responder/RuleTableStore.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace moxtrel::win32 {
namespace {

class RegistrySettingsStoreTest : public ::testing::Test {
protected:
    // Deleting here as well as in TearDown clears what an interrupted run left. A key that does
    // not exist is no error for the test, so the result is ignored.
    void SetUp() override { RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\moxtrel"); }
    void TearDown() override { RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\moxtrel"); }

    // The value as the registry holds it, read without the store.
    static std::string RawValue(const char* name)
    {
        char data[512] = {};
        DWORD size = sizeof data;
        DWORD type = 0;
        // Any type is accepted here so that the type can be checked below. Every failure reads as
        // "<absent>", including a value too long for the buffer.
        if (RegGetValueA(HKEY_CURRENT_USER, "Software\\moxtrel\\save", name, RRF_RT_ANY, &type, data, &size) !=
            ERROR_SUCCESS)
            return "<absent>";
        return type == REG_SZ ? std::string(data) : "<not a string>";
    }

    RegistrySettingsStore store;
};

TEST_F(RegistrySettingsStoreTest, RuleTableRoundTripsAllFourteenKeysAsStrings)
{
    Form1Data data;
    LoadRuleTable(store, data);
    for (const RuleRow& row : kRuleTable) {
        data.SwitchOf(row.number) = row.number % 2 ? "true" : "false";
        data.TemplateOf(row.number) = "  template " + std::to_string(row.number) + " %n %s  ";
    }
    data.TemplateOf(6) = " ";
    SaveRuleTable(store, data);

    for (const RuleRow& row : kRuleTable) {
        EXPECT_EQ(RawValue(row.switchKey), data.SwitchOf(row.number));
        EXPECT_EQ(RawValue(row.templateKey), data.TemplateOf(row.number));
    }
    Form1Data next;
    LoadRuleTable(store, next);
    EXPECT_EQ(next.switches, data.switches);
    EXPECT_EQ(next.templates, data.templates);
}

TEST_F(RegistrySettingsStoreTest, AbsentKeySectionOrApplicationReadsEmpty)
{
    EXPECT_EQ(store.ReadSetting("moxtrel", "save", "txt1"), "");
    store.WriteSetting("moxtrel", "save", "txt1", "x");
    EXPECT_EQ(store.ReadSetting("moxtrel", "save", "txt2"), "");
    EXPECT_EQ(store.ReadSetting("moxtrel", "other", "txt1"), "");
    EXPECT_EQ(store.ReadSetting("moxtrel-absent", "save", "txt1"), "");
    EXPECT_EQ(RawValue("txt1"), "x");
}

TEST_F(RegistrySettingsStoreTest, ValuesComeBackByteExact)
{
    const std::string values[] = {"", " ", "  both ends  ", "\xE9t\xE9 \xA7", "semi;colon \"quoted\"", "tab\tin"};
    // One name serves all the values, so each write also replaces the last, at times with a
    // shorter text that must leave no tail behind.
    for (const std::string& value : values) {
        store.WriteSetting("moxtrel", "save", "txt1", value);
        EXPECT_EQ(store.ReadSetting("moxtrel", "save", "txt1"), value);
    }
    store.WriteSetting("moxtrel", "save", "txt1", "replaced");
    EXPECT_EQ(store.ReadSetting("moxtrel", "save", "txt1"), "replaced");
}

TEST_F(RegistrySettingsStoreTest, AValueOfAnotherTypeReadsEmpty)
{
    // A number where the store expects a string: it must read as empty, not as "1".
    const DWORD number = 1;
    ScopedRegKey key;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\moxtrel\\save", 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                  key.put(), nullptr),
        ERROR_SUCCESS);
    RegSetValueExA(key.get(), "enabled1", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
    EXPECT_EQ(store.ReadSetting("moxtrel", "save", "enabled1"), "");
}

} // namespace
} // namespace moxtrel::win32
