// Several lines in one frame: the lines of one print, and everything the script does at
// one time, reach the pane before the console handles any message from outside, so a
// reader in another process sees them arrive in one change.

#include "tools/harness/win32/GameConsole.h"
#include "tools/harness/win32/ProgramPaths.h"
#include "tools/harness/win32/StandinSession.h"
#include "tools/harness/win32/Waiting.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <set>
#include <string>

namespace moxtrel::standin {
namespace {

using moxtrel::testsupport::ConsoleScript;
using moxtrel::testsupport::StandinSession;

constexpr int Bursts = 30;

// The pane's text in one message: a length asked first could be stale by the text.
bool ReadPane(HWND pane, std::string& text)
{
    static char buffer[65536];
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutA(
            pane, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer), SMTO_NORMAL, 2000, &copied))
        return false;
    text.assign(buffer, static_cast<std::size_t>(copied));
    return true;
}

// The last line of a text that ends with a line break, with its break.
std::string LastLine(const std::string& text)
{
    if (text.size() < 3)
        return text;
    const std::size_t before = text.rfind("\r\n", text.size() - 3);
    return text.substr(before == std::string::npos ? 0 : before + 2);
}

TEST(StandinFrame, ABurstReachesThePaneAsOneChange)
{
    // Each burst: a print of two lines, a print, the player's say with its echo and, on a
    // server that answers within the frame, its chat line; all at one time.
    ConsoleScript script;
    script.FloodGuard(0, 0).RoundTrip(0, 0);
    std::set<std::string> burstEnds;
    for (int burst = 0; burst < Bursts; ++burst) {
        const long long at = 1000 + 40 * burst;
        const std::string n = std::to_string(burst);
        script.Print(at, n + " connected\n" + n + " entered the game").Print(at, n + " has defeated Padawan!");
        script.Type(at, "say gg " + n);
        burstEnds.insert("Padawan: gg " + n + "\r\n");
    }
    script.Quit(1000 + 40 * Bursts + 500);
    StandinSession session(moxtrel::testsupport::StandinConsoleProgram(), "standin-frame", script);
    ASSERT_TRUE(session.Process().Started());

    HWND pane = nullptr;
    ASSERT_TRUE(moxtrel::testsupport::WaitUntil(
        [&] { return (pane = moxtrel::testsupport::ConsolePane()) != nullptr; }, 30000));
    std::set<std::string> seen;
    std::string text;
    while (session.Process().IsRunning() && ReadPane(pane, text))
        seen.insert(text);

    int betweenBursts = 0;
    for (const std::string& state : seen) {
        if (state.empty())
            continue;
        if (burstEnds.count(LastLine(state)))
            ++betweenBursts;
        else
            ADD_FAILURE() << "a reader saw part of a burst, ending with: " << LastLine(state);
    }
    EXPECT_GT(betweenBursts, 0) << "the reader never saw the pane between bursts";
    ASSERT_TRUE(session.Process().WaitForExit(20000));
}

} // namespace
} // namespace moxtrel::standin
