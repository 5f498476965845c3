// The player's own typing in the game's input line, with the game in a process of its
// own as it is for Moxtrel: there the walk's window text of the input line is not what
// the player typed, so only a real read of the line can keep it.
#include "consolebridge/JAConsole.h"
#include "platform/win32/Win32Desktop.h"
#include "tools/harness/win32/ProcessWindows.h"
#include "tools/harness/win32/ProgramPaths.h"
#include "tools/harness/win32/StandinSession.h"
#include "tools/harness/win32/Waiting.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

namespace moxtrel {
namespace {

using testsupport::ConsoleScript;
using testsupport::StandinSession;

constexpr char kConsoleCaption[] = "Jedi Knight Academy MP Console";
constexpr char kHalfTyped[] = "say half-typed";

std::string TextOf(HWND box)
{
    char text[256] = {};
    DWORD_PTR copied = 0;
    SendMessageTimeoutA(box, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, 5000, &copied);
    return text;
}

TEST(HeldInputLine, ThePlayersHalfTypedLineSurvivesATypedCommandWithTheCaretAtItsEnd)
{
    ConsoleScript script;
    script.Quit(600000); // runs until the test ends it
    StandinSession session(
        testsupport::StandinConsoleProgram(), "held-input-line", script, testsupport::StandinOptions{"Padawan", false});
    ASSERT_TRUE(session.Process().Started());
    const HWND console = testsupport::WaitForVisibleWindow(session.Process().Id(), kConsoleCaption, 20000);
    ASSERT_NE(console, nullptr);
    const HWND input = GetWindow(console, GW_CHILD);
    ASSERT_NE(input, nullptr);

    // The player's keys, as the game's window receives them.
    for (const char* key = kHalfTyped; *key; ++key)
        PostMessageA(input, WM_CHAR, static_cast<unsigned char>(*key), 1);
    ASSERT_TRUE(testsupport::WaitUntil([input] { return TextOf(input) == kHalfTyped; }));
    char title[64] = {};
    GetWindowTextA(input, title, sizeof title);
    EXPECT_STREQ(title, "") << "the walk would see the typed text and type nowhere";

    win32::Win32Desktop desktop;
    EXPECT_EQ(JAConsole::SendConsoleCommand(desktop, "say Hi"), JAConsole::SendOutcome::Typed);
    EXPECT_EQ(TextOf(input), kHalfTyped);
    DWORD start = 0, end = 0;
    SendMessageA(input, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, std::strlen(kHalfTyped));
    EXPECT_EQ(end, std::strlen(kHalfTyped));

    // The console's echo of each Enter: the command alone, the player's line never.
    ASSERT_TRUE(testsupport::WaitUntil(
        [&session] { return !testsupport::TextsOfKind(session.Transcript(), "command").empty(); }));
    const std::vector<testsupport::TranscriptEntry> transcript = session.Transcript();
    // Closed as a player closes it, and gone before the next test looks for a console of
    // its own: a killed process's window may outlive it for a while under Wine.
    PostMessageA(console, WM_CLOSE, 0, 0);
    EXPECT_TRUE(session.Process().WaitForExit(10000));
    EXPECT_TRUE(testsupport::WaitUntil([console] { return !IsWindow(console); }));
    EXPECT_EQ(testsupport::TypedLines(transcript), std::vector<std::string>{"say Hi"});
    EXPECT_EQ(testsupport::TextsOfKind(transcript, "command"), std::vector<std::string>{"say Hi"});
}

} // namespace
} // namespace moxtrel
