// The process harness against the stand-in console alone: scripts reach the program with
// their bytes intact, the transcript comes back, windows are found, kills are kills, the
// settings reset leaves nothing behind.

#include "mainwindow/WindowTexts.h"
#include "tools/harness/win32/MoxtrelSettings.h"
#include "tools/harness/win32/ProcessWindows.h"
#include "tools/harness/win32/ProgramPaths.h"
#include "tools/harness/win32/StandinSession.h"

#include <gtest/gtest.h>

namespace moxtrel::testsupport {
namespace {

constexpr char kConsoleCaption[] = "Jedi Knight Academy MP Console";

TEST(ProcessHarness, ScriptBytesReachTheConsoleAndTheTranscriptComesBack)
{
    // Backslashes, control characters and bytes above 127 must survive the script format.
    const std::string raw = "a\\b\x01\x7f\xe9\xff";
    ConsoleScript script;
    // The second command of the typed line renames the player, so "say x" must still be answered
    // under the old name, Padawan. The print at 40 comes after both replies and holds a line
    // break.
    script.RoundTrip(0, 0).Print(0, raw).Type(20, "say x;name Kyle").Print(40, "two\nlines").Quit(100);
    StandinSession session(StandinConsoleProgram(), "harness-bytes", script);
    ASSERT_TRUE(session.Process().Started()) << StandinConsoleProgram();
    ASSERT_TRUE(session.Process().WaitForExit(20000));
    EXPECT_EQ(session.Process().ExitCode(), 0u);

    // Read only after the process has exited with code 0, so the transcript holds everything up to
    // the quit.
    const std::vector<TranscriptEntry> entries = session.Transcript();
    for (const TranscriptEntry& entry : entries)
        EXPECT_GE(entry.milliseconds, 0) << entry.text;
    // Six entries come from three actions: the raw bytes, the typed line's echo behind "]" with
    // its two replies, and "two\nlines" split at its break.
    EXPECT_EQ(TextsOfKind(entries, "print"),
        (std::vector<std::string>{raw, "]say x;name Kyle", "Padawan: x", "Padawan renamed to Kyle", "two", "lines"}));
    // The ';' splits the one typed line into two commands, while TypedLines keeps it whole.
    EXPECT_EQ(TextsOfKind(entries, "command"), (std::vector<std::string>{"say x", "name Kyle"}));
    EXPECT_EQ(TypedLines(entries), std::vector<std::string>{"say x;name Kyle"});
}

TEST(ProcessHarness, FindsTheConsoleWindowAndKillsItsProcess)
{
    ConsoleScript script;
    // Ten minutes outlasts the 20-second window wait below, so the script cannot end the process
    // first.
    script.Quit(600000); // runs until killed
    StandinSession session(StandinConsoleProgram(), "harness-kill", script, StandinOptions{"Padawan", false});
    ASSERT_TRUE(session.Process().Started());
    const HWND console = WaitForVisibleWindow(session.Process().Id(), kConsoleCaption, 20000);
    ASSERT_NE(console, nullptr);
    EXPECT_TRUE(Answers(console));
    // The same process has a visible window, so this shows that the caption has to match too.
    EXPECT_EQ(FindVisibleWindow(session.Process().Id(), kForm1Caption), nullptr);

    session.Process().Kill();
    EXPECT_FALSE(session.Process().IsRunning());
    // A scripted quit exits with 0, as the test above expects, so 1 tells the kill apart from it.
    EXPECT_EQ(session.Process().ExitCode(), 1u);
    EXPECT_FALSE(IsWindow(console));
    EXPECT_FALSE(Answers(console));
}

TEST(ProcessHarness, SettingsResetRemovesTheWholeApplicationKey)
{
    WriteMoxtrelSetting("txt1", "left over");
    WriteMoxtrelSetting("enabled4", "");
    ASSERT_TRUE(HasMoxtrelSetting("enabled4"));
    EXPECT_EQ(ReadMoxtrelSetting("txt1"), "left over");

    // HostileConsoleTest asserts this result in SetUp, often right after a TearDown has already
    // reset the store, so the repeated call below must succeed as well.
    EXPECT_TRUE(ResetMoxtrelSettings());
    EXPECT_FALSE(HasMoxtrelSetting("txt1"));
    EXPECT_FALSE(HasMoxtrelSetting("enabled4"));
    EXPECT_TRUE(ResetMoxtrelSettings()) << "resetting an absent store is no error";
}

} // namespace
} // namespace moxtrel::testsupport
