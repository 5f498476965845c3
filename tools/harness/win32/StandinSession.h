#pragma once

// StandinConsole.exe run as the game would be: its own process, a timed script of console
// actions, a transcript of what the console printed and executed.

#include "tools/harness/win32/ChildProcess.h"
#include "tools/harness/win32/ConsoleTranscript.h"

#include <string>
#include <vector>

namespace moxtrel::testsupport {

// How long a script's await may wait: only to keep a broken program from holding the run,
// nothing is measured by it.
constexpr long long kAwaitDeadline = 30000;

// A script under construction: one timed action per line.
class ConsoleScript {
public:
    // TEXT is given as raw bytes; the characters the script format escapes are escaped.
    ConsoleScript& Print(long long milliseconds, const std::string& text);
    ConsoleScript& Type(long long milliseconds, const std::string& text);
    // The player's say from the game's chat box, to everyone or to the team.
    ConsoleScript& Chat(long long milliseconds, const std::string& text);
    ConsoleScript& TeamChat(long long milliseconds, const std::string& text);
    ConsoleScript& Error(long long milliseconds, const std::string& text);
    ConsoleScript& Clear(long long milliseconds);
    ConsoleScript& Close(long long milliseconds);
    ConsoleScript& Open(long long milliseconds);
    ConsoleScript& Quit(long long milliseconds);
    // The game's window thread stops for that long: it answers no message at all.
    ConsoleScript& Hang(long long milliseconds, long long forMilliseconds);
    // The server's flood guard: a command within `spacing` of the previous one is ignored;
    // 0 switches it off. It is on at 1,000 ms unless the script says otherwise.
    ConsoleScript& FloodGuard(long long milliseconds, long long spacing);
    // How long a taken say's chat line takes to come back; 0: within the frame.
    ConsoleScript& RoundTrip(long long milliseconds, long long roundTrip);
    // The next text another program sets into the input line (the next `text`, when not
    // empty) stops the game's window thread for that long as it arrives.
    ConsoleScript& HangOnText(long long milliseconds, long long forMilliseconds, const std::string& text = {});

    // Steps that wait for what the console's peer does: the pane read (its length asked by
    // another program), the name asked, a command executed, a command the server took, a
    // number of commands the server took. Each looks at what came after the event that met
    // the await before it (or after the last Open), and the times of the actions after it
    // count from the moment it was met. A deadline that passes ends the script with the
    // step named (StandinSession::MissedStep).
    ConsoleScript& AwaitRead(long long milliseconds, long long deadline = kAwaitDeadline);
    ConsoleScript& AwaitName(long long milliseconds, long long deadline = kAwaitDeadline);
    ConsoleScript& AwaitCommand(
        long long milliseconds, const std::string& command, long long deadline = kAwaitDeadline);
    ConsoleScript& AwaitTook(long long milliseconds, const std::string& command, long long deadline = kAwaitDeadline);
    ConsoleScript& AwaitTaken(long long milliseconds, long long count, long long deadline = kAwaitDeadline);

    const std::string& Text() const { return text_; }

private:
    ConsoleScript& Add(long long milliseconds, const std::string& action, const std::string& text);
    std::string text_;
};

struct StandinOptions {
    std::string name = "Padawan";
    bool hidden = true;
};

class StandinSession {
public:
    // Writes the script and starts the program; `tag` keeps the files of sessions apart.
    StandinSession(const std::string& programPath, const std::string& tag, const ConsoleScript& script,
        const StandinOptions& options = {});

    ChildProcess& Process() { return process_; }
    const std::string& TranscriptPath() const { return transcriptPath_; }
    std::vector<TranscriptEntry> Transcript() const { return ReadTranscript(transcriptPath_); }
    // The await whose deadline passed, as the script wrote it; empty when none did.
    std::string MissedStep() const;

private:
    std::string scriptPath_;
    std::string transcriptPath_;
    ChildProcess process_;
};

} // namespace moxtrel::testsupport
