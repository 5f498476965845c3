// Moxtrel killed mid-run: nothing of that run is written, so the store keeps what the last
// orderly exit wrote, and the next start works from it.

#include "HostileSession.h"

#include <map>

namespace moxtrel::testsupport {
namespace {

const std::vector<std::string> kStoredKeys = {"enabled1", "enabled2", "enabled3", "enabled4", "enabled5", "enabled6",
    "enabled7", "txt1", "txt2", "txt3", "txt4", "txt5", "txt6", "txt7"};

std::map<std::string, std::string> StoredValues()
{
    std::map<std::string, std::string> values;
    for (const std::string& key : kStoredKeys) {
        if (HasMoxtrelSetting(key))
            values[key] = ReadMoxtrelSetting(key);
    }
    return values;
}

TEST_F(HostileConsoleTest, KilledMidRunTheStoreKeepsTheLastOrderlyExitsValues)
{
    ASSERT_TRUE(ResetMoxtrelSettings());
    WriteMoxtrelSetting("enabled4", "true");
    WriteMoxtrelSetting("txt4", "Welcome, %n.");
    const std::map<std::string, std::string> beforeAnyExit = StoredValues();

    // Killed before any orderly exit: the store is exactly as it was, no key added.
    StartMoxtrel("killed-first");
    moxtrel_->Process().Kill();
    EXPECT_EQ(StoredValues(), beforeAnyExit);

    // An orderly exit writes all fourteen values.
    StartMoxtrel("killed-orderly");
    ASSERT_TRUE(moxtrel_->Close()) << "Moxtrel did not end on WM_CLOSE";
    const std::map<std::string, std::string> orderly = StoredValues();
    EXPECT_EQ(orderly.size(), kStoredKeys.size());
    EXPECT_EQ(orderly.at("txt4"), "Welcome, %n.");
    EXPECT_EQ(orderly.at("enabled4"), "true");
    EXPECT_EQ(orderly.at("txt1"), "Good luck, %n.");

    // Killed while it is answering lines: it answered from the stored values, and the store
    // still holds the orderly exit's values.
    StartMoxtrel("killed-mid-run");
    ConsoleScript script = JoinedScript();
    script.Print(0, "Bob connected").Quit(600000); // runs until the test kills it
    StandinSession console(StandinConsoleProgram(), "killed-mid-run", script);
    ASSERT_TRUE(console.Process().Started());
    WaitUntil([&] { return TypedLines(console.Transcript()).size() >= 2; }, 10000);
    moxtrel_->Process().Kill();
    console.Process().Kill();
    EXPECT_EQ(TypedLines(console.Transcript()), (std::vector<std::string>{"name", "say Welcome, Bob."}));
    EXPECT_EQ(StoredValues(), orderly);
}

} // namespace
} // namespace moxtrel::testsupport
