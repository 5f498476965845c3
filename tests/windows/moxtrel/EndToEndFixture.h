#pragma once

// Moxtrel.exe and StandinConsole.exe as two processes, from a fresh per-user store.

#include "consolebridge/ConsoleWindowClass.h"
#include "tools/harness/win32/Form1Driver.h"
#include "tools/harness/win32/GameConsole.h"
#include "tools/harness/win32/MoxtrelSession.h"
#include "tools/harness/win32/MoxtrelSettings.h"
#include "tools/harness/win32/ProgramPaths.h"
#include "tools/harness/win32/StandinSession.h"
#include "tools/harness/win32/Waiting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace moxtrel::testsupport {

using JAConsole::kConsoleClass;

// The end of the user's session as the system tells a window of it: WM_QUERYENDSESSION,
// whose answer is returned (0 also when it went unanswered), then WM_ENDSESSION with
// `ending`. A program that ends inside WM_ENDSESSION leaves that message unanswered.
inline LRESULT AnnounceSessionEnd(HWND window, bool ending)
{
    DWORD_PTR agreed = 0;
    if (!SendMessageTimeoutA(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 10000, &agreed))
        agreed = 0;
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(
        window, WM_ENDSESSION, ending ? TRUE : FALSE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 10000, &ignored);
    return static_cast<LRESULT>(agreed);
}

// Wine's own end of a session, which sends both messages to every top-level window.
inline bool RunWinebootEndSession()
{
    ChildProcess wineboot("wineboot.exe", "--end-session");
    return wineboot.Started() && wineboot.WaitForExit(60000) && wineboot.ExitCode() == 0;
}

class EndToEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(WaitUntilNoConsoleIsLeft()) << "a console of an earlier test is still there";
        ASSERT_TRUE(ResetMoxtrelSettings());
    }

    void TearDown() override
    {
        moxtrel_.reset();
        if (console_) {
            if (HWND window = FindWindowA(kConsoleClass, nullptr))
                PostMessageA(window, WM_CLOSE, 0, 0);
            if (!console_->Process().WaitForExit(10000))
                console_->Process().Kill();
            console_.reset();
        }
    }

    // The stand-in game console, hidden as while the game plays full screen; returns once
    // its window is there for Moxtrel to find.
    bool StartConsole(const std::string& tag, const ConsoleScript& script, const std::string& name = "Padawan")
    {
        StandinOptions options;
        options.name = name;
        console_ = std::make_unique<StandinSession>(StandinConsoleProgram(), tag, script, options);
        // The window is found before its children are made: the output pane comes last.
        return console_->Process().Started() && WaitUntil([] { return ConsolePane() != nullptr; });
    }

    // Moxtrel from a folder of its own; returns its window's driver once the window shows.
    Form1Driver StartMoxtrel(const std::string& tag)
    {
        moxtrel_ = std::make_unique<MoxtrelSession>(MoxtrelProgram(), ScopewellLibrary(), tag);
        return Form1Driver(moxtrel_->WaitForWindow());
    }

    // The console and Moxtrel, whose window is brought to the foreground once it has asked
    // the game for the name and shows the game's: what the user's keys and clicks reach.
    // A test that types into the name box names the player otherwise than Moxtrel's first
    // name, so the reply cannot come after its keys and overwrite them.
    bool StartInFront(const std::string& tag, Form1Driver& form1, const std::string& playerName = "Padawan")
    {
        if (!StartConsole(tag, ConsoleScript(), playerName))
            return false;
        form1 = StartMoxtrel(tag);
        if (!form1.Window() || !WaitUntil([&] { return CommandSent("name"); }) ||
            !WaitUntil([&] { return form1.Text(Form1Control::UserName) == playerName; }))
            return false;
        SetForegroundWindow(form1.Window());
        return WaitUntil([&] { return GetForegroundWindow() == form1.Window(); });
    }

    // Ends Moxtrel by the close a user's system sends and waits for it to be gone.
    bool CloseMoxtrel() { return moxtrel_ && moxtrel_->Close(20000); }
    bool WaitForMoxtrelExit() { return moxtrel_ && moxtrel_->Process().WaitForExit(20000); }

    std::vector<std::string> Commands() const { return TextsOfKind(console_->Transcript(), "command"); }
    bool CommandSent(const std::string& command) const
    {
        const std::vector<std::string> commands = Commands();
        return std::find(commands.begin(), commands.end(), command) != commands.end();
    }

    std::unique_ptr<StandinSession> console_;
    std::unique_ptr<MoxtrelSession> moxtrel_;
};

} // namespace moxtrel::testsupport
