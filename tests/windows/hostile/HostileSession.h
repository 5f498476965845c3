#pragma once

// One end-to-end run: Moxtrel.exe from a folder of its own, with every rule switched on and
// the default templates, and the stand-in console playing a script against it.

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

// Milliseconds between two lines that must each reach the rules: several polls, so that no
// line is passed over for a newer one.
constexpr long long kLineGap = 400;
// The first script action waits for the console's window and Moxtrel's first polls.
constexpr long long kScriptStart = 800;
// Moxtrel answers only once the game has told it the player's name. A script begins as
// the game does when it starts, with a line of its own; Moxtrel, seeing a console it had
// not seen, asks for the name ("name" is its first command), and the reply is in before
// this moment. (A map load would hold the server's commands until the player's arrival.)
constexpr long long kNamedStart = kScriptStart + 1000;

inline ConsoleScript JoinedScript()
{
    ConsoleScript script;
    script.Print(kScriptStart, "----- Client Initialization -----");
    return script;
}

// The server takes one command a second, so Moxtrel types one every 1.2 s: a line's
// answers are all typed before the next line comes when the next one waits this long.
inline long long TimeToAnswer(std::size_t commands)
{
    return static_cast<long long>(commands) * 1250 + kLineGap;
}

class HostileConsoleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(MoxtrelProgram().empty()) << "this build has no Moxtrel.exe";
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

    // Plays the script to its end (it must quit) and returns what the console saw.
    std::vector<TranscriptEntry> PlayConsole(
        const std::string& tag, const ConsoleScript& script, DWORD limitMilliseconds = 60000)
    {
        StandinSession console(StandinConsoleProgram(), tag, script);
        EXPECT_TRUE(console.Process().Started()) << StandinConsoleProgram();
        EXPECT_TRUE(console.Process().WaitForExit(limitMilliseconds)) << "the console script did not end";
        console.Process().Kill();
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
