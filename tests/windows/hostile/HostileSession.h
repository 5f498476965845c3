#pragma once

// One end-to-end run: Moxtrel.exe from a folder of its own, with every rule switched on and
// the default templates, and the stand-in console playing a script against it.

#include "tools/harness/win32/GameConsole.h"
#include "tools/harness/win32/MoxtrelSession.h"
#include "tools/harness/win32/MoxtrelSettings.h"
#include "tools/harness/win32/ProcessWindows.h"
#include "tools/harness/win32/ProgramPaths.h"
#include "tools/harness/win32/StandinSession.h"
#include "tools/harness/win32/Waiting.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace moxtrel::testsupport {

// Moxtrel answers only once the game has told it the player's name. A script begins as
// the game does when it starts, with a line of its own once Moxtrel has looked at the new
// console; Moxtrel, seeing a console it had not seen, asks for the name ("name" is its
// first command), and the script goes on once it has. The reply is printed as the query is
// executed, so it comes before every later line. (A map load would hold the server's
// commands until the player's arrival.) The line waits for two reads of the console: the
// first look at a console found just after Moxtrel's start may be its console view's first
// fill, before its scanners have read the console once.
inline ConsoleScript& Joined(ConsoleScript& script)
{
    return script.AwaitRead(0).AwaitRead(0).Print(0, "----- Client Initialization -----").AwaitName(0);
}

inline ConsoleScript JoinedScript()
{
    ConsoleScript script;
    return Joined(script);
}

class HostileConsoleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(MoxtrelProgram().empty()) << "this build has no Moxtrel.exe";
        ASSERT_TRUE(WaitUntilNoConsoleIsLeft()) << "a console of an earlier test is still there";
        ASSERT_TRUE(ResetMoxtrelSettings());
        for (int rule = 1; rule <= 7; ++rule)
            WriteMoxtrelSetting("enabled" + std::to_string(rule), "true");
    }

    void TearDown() override { ResetMoxtrelSettings(); }

    // Moxtrel is started before the console, so the console's first line is the script's.
    void StartMoxtrel(const std::string& tag)
    {
        moxtrel_ = std::make_unique<MoxtrelSession>(MoxtrelProgram(), ScopewellLibrary(), tag);
        ASSERT_TRUE(moxtrel_->Process().Started()) << MoxtrelProgram();
        ASSERT_NE(moxtrel_->WaitForWindow(), nullptr) << "no window \"" << kForm1Caption << "\"";
    }

    // Plays the script to its end (it must quit, every await met) and returns what the
    // console saw. The limit only keeps a broken run from holding the suite.
    std::vector<TranscriptEntry> PlayConsole(const std::string& tag, const ConsoleScript& script,
        const StandinOptions& options = {}, DWORD limitMilliseconds = 600000)
    {
        StandinSession console(StandinConsoleProgram(), tag, script, options);
        EXPECT_TRUE(console.Process().Started()) << StandinConsoleProgram();
        EXPECT_TRUE(console.Process().WaitForExit(limitMilliseconds)) << "the console script did not end";
        console.Process().Kill();
        EXPECT_TRUE(WaitUntilNoConsoleIsLeft()) << "the console's window outlived it";
        EXPECT_EQ(console.MissedStep(), "") << "the script waited in vain";
        return console.Transcript();
    }

    // The process is alive and its window's thread still handles messages.
    void ExpectMoxtrelRunning() const
    {
        EXPECT_TRUE(moxtrel_->Process().IsRunning()) << "Moxtrel ended, exit code " << moxtrel_->Process().ExitCode();
        EXPECT_TRUE(Answers(moxtrel_->Window())) << "Moxtrel's window does not answer";
    }

    std::unique_ptr<MoxtrelSession> moxtrel_;
};

} // namespace moxtrel::testsupport
