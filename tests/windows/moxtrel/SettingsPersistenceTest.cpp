// Both orderly exits write the fourteen settings as the editor left them, and the next
// start reads them back into the editor.

#include "EndToEndFixture.h"
#include "TrayLog.h"

#include "responder/RuleTable.h"

#include <map>

namespace moxtrel::testsupport {
namespace {

// How the program is ended: a close request, "X", the session's end announced directly,
// Wine's end of the session, and that end while the window is hidden in the tray.
enum class CloseWay { SystemClose, ExitLabel, SessionEnd, WinebootEndSession, WinebootEndSessionFromTray };

struct CloseCase {
    CloseWay way;
    const char* tag;
};

class CloseWritesSettingsTest : public EndToEndTest, public ::testing::WithParamInterface<CloseCase> {
protected:
    TrayLog trayLog_;
};

TEST_P(CloseWritesSettingsTest, EditsAreStoredAndReadAtTheNextStart)
{
    std::string editedTemplate;
    {
        Form1Driver form1 = StartMoxtrel(std::string(GetParam().tag) + "-edit");
        ASSERT_TRUE(form1.Window());
        ASSERT_TRUE(form1.SetRuleSwitch(1, false));
        ASSERT_TRUE(form1.SetRuleSwitch(7, true));
        ASSERT_TRUE(form1.ClickListEntry(5)); // "Game Over"
        ASSERT_EQ(form1.Text(Form1Control::TemplateBox), "Good Game!");
        form1.Type(Form1Control::TemplateBox, "Well ");
        editedTemplate = form1.Text(Form1Control::TemplateBox);
        ASSERT_NE(editedTemplate, "Good Game!");

        switch (GetParam().way) {
        case CloseWay::SystemClose:
            ASSERT_TRUE(CloseMoxtrel());
            break;
        case CloseWay::ExitLabel:
            form1.ClickLabel(Form1Control::ExitLabel);
            ASSERT_TRUE(WaitForMoxtrelExit());
            break;
        case CloseWay::SessionEnd:
            // A cancelled end first: it changes nothing.
            EXPECT_EQ(AnnounceSessionEnd(form1.Window(), false), TRUE);
            EXPECT_TRUE(moxtrel_->Process().IsRunning());
            EXPECT_FALSE(HasMoxtrelSetting("txt6"));
            EXPECT_EQ(form1.Text(Form1Control::TemplateBox), editedTemplate);
            EXPECT_EQ(AnnounceSessionEnd(form1.Window(), true), TRUE);
            ASSERT_TRUE(WaitForMoxtrelExit());
            break;
        case CloseWay::WinebootEndSessionFromTray:
            form1.ClickLabel(Form1Control::TrayLabel);
            ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(form1.Window()); }));
            [[fallthrough]];
        case CloseWay::WinebootEndSession:
            ASSERT_TRUE(RunWinebootEndSession());
            ASSERT_TRUE(WaitForMoxtrelExit());
            break;
        }
        EXPECT_EQ(moxtrel_->Process().ExitCode(), 0u);
        // Every way ends with the icon's removal; from the tray, the shell had one to remove.
        const std::vector<std::string> trayCalls = trayLog_.Lines();
        ASSERT_FALSE(trayCalls.empty());
        const bool fromTray = GetParam().way == CloseWay::WinebootEndSessionFromTray;
        EXPECT_TRUE(StartsWith(trayCalls.back(), fromTray ? "delete answer=1 " : "delete ")) << trayCalls.back();
    }

    std::map<std::string, std::string> expected;
    for (const RuleRow& rule : kRuleTable) {
        expected[rule.switchKey] = rule.defaultSwitch;
        expected[rule.templateKey] = rule.defaultTemplate;
    }
    expected["enabled1"] = "false";
    expected["enabled7"] = "true";
    expected["txt6"] = editedTemplate;
    for (const auto& [key, value] : expected) {
        EXPECT_TRUE(HasMoxtrelSetting(key)) << key;
        EXPECT_EQ(ReadMoxtrelSetting(key), value) << key;
    }

    // The next start shows what was stored: the first rule is selected at start.
    Form1Driver form1 = StartMoxtrel(std::string(GetParam().tag) + "-reread");
    ASSERT_TRUE(form1.Window());
    EXPECT_EQ(form1.ListSelection(), 0);
    EXPECT_EQ(form1.Text(Form1Control::TemplateBox), "Good luck, %n.");
    EXPECT_FALSE(form1.IsChecked());
    ASSERT_TRUE(form1.ClickListEntry(6));
    EXPECT_TRUE(form1.IsChecked());
    EXPECT_EQ(form1.Text(Form1Control::TemplateBox), "Oops!");
    ASSERT_TRUE(form1.ClickListEntry(5));
    EXPECT_EQ(form1.Text(Form1Control::TemplateBox), editedTemplate);
    EXPECT_TRUE(form1.IsChecked());
    EXPECT_TRUE(CloseMoxtrel());
}

INSTANTIATE_TEST_SUITE_P(BothExits, CloseWritesSettingsTest,
    ::testing::Values(CloseCase{CloseWay::SystemClose, "SystemClose"}, CloseCase{CloseWay::ExitLabel, "ExitLabel"},
        CloseCase{CloseWay::SessionEnd, "SessionEnd"}, CloseCase{CloseWay::WinebootEndSession, "WinebootEndSession"},
        CloseCase{CloseWay::WinebootEndSessionFromTray, "WinebootEndSessionFromTray"}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.tag); });

// The first start on an empty store shows the first rule's defaults.
TEST_F(EndToEndTest, FirstStartShowsTheFirstRulesDefaults)
{
    Form1Driver form1 = StartMoxtrel("first-start");
    ASSERT_TRUE(form1.Window());
    EXPECT_EQ(form1.ListSelection(), 0);
    const wchar_t* const labels[] = {L"Start of Duel", L"Duel Ended (won)", L"Duel Ended (lost)", L"Greeting",
        L"Self Entered Game", L"Game Over", L"Self Death"};
    HWND list = form1.Control(Form1Control::RuleList);
    ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 7);
    for (int i = 0; i < 7; ++i) {
        // Read as Unicode: Wine does not convert a list entry for an ANSI reader in
        // another process.
        wchar_t entry[64] = {};
        SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(entry));
        EXPECT_STREQ(entry, labels[i]) << "entry " << i;
    }
    EXPECT_EQ(form1.Text(Form1Control::TemplateBox), "Good luck, %n.");
    EXPECT_TRUE(form1.IsChecked());
    EXPECT_EQ(form1.Text(Form1Control::UserName), "Padawan");
    EXPECT_TRUE(CloseMoxtrel());
}

} // namespace
} // namespace moxtrel::testsupport
