// StandinConsole.exe: runs a script of timed console actions against a stand-in console
// window and writes the transcript of what the console did. See README.md.

#include "tools/standin/ProgramOptions.h"
#include "tools/standin/Script.h"
#include "tools/standin/win32/StandinConsole.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

namespace moxtrel::standin {
namespace {

using Clock = std::chrono::steady_clock;

class ScriptPlayer {
public:
    ScriptPlayer(const ProgramOptions& options, Script script)
        : options_(options)
        , script_(std::move(script))
    {
    }

    // Runs until the script quits, the console is closed from outside, or the script is
    // over with no console left.
    void Run()
    {
        Open();
        for (;;) {
            while (next_ < script_.actions.size() && ElapsedMilliseconds() >= script_.actions[next_].milliseconds) {
                if (!Perform(script_.actions[next_++]))
                    return;
            }
            if (console_ && !console_->Window())
                return;
            if (!console_ && next_ == script_.actions.size())
                return;
            if (!WaitForMessages())
                return;
        }
    }

private:
    long long ElapsedMilliseconds() const
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count();
    }

    // False when the script ends the program.
    bool Perform(const ScriptAction& action)
    {
        switch (action.verb) {
        case ScriptVerb::Print:
            if (console_)
                console_->PrintLine(action.text);
            break;
        case ScriptVerb::Type:
            if (console_) {
                Type(action.text);
                // A player types one line per frame at most; the next action sees it done.
                console_->RunFrame();
            }
            break;
        case ScriptVerb::Chat:
        case ScriptVerb::TeamChat:
            if (console_) {
                console_->Chat(
                    action.text, action.verb == ScriptVerb::TeamChat ? ChatChannel::Team : ChatChannel::Everyone);
            }
            break;
        case ScriptVerb::Clear:
            if (console_)
                console_->Clear();
            break;
        case ScriptVerb::Error:
            if (console_)
                console_->EnterErrorState(action.text);
            break;
        case ScriptVerb::Close:
            console_.reset();
            break;
        case ScriptVerb::Open:
            Open();
            break;
        case ScriptVerb::Hang:
            // A game busy loading a map or stuck: its window thread handles no message at
            // all, sent or posted, until the time is over.
            if (console_)
                Sleep(static_cast<DWORD>(action.argumentMilliseconds));
            break;
        case ScriptVerb::FloodGuard:
            serverRules_.floodSpacing = action.argumentMilliseconds;
            ApplyServerRules();
            break;
        case ScriptVerb::RoundTrip:
            serverRules_.roundTrip = action.argumentMilliseconds;
            ApplyServerRules();
            break;
        case ScriptVerb::Quit:
            return false;
        }
        return true;
    }

    void Open()
    {
        console_.reset();
        console_ = std::make_unique<StandinConsole>(options_.name, options_.hidden);
        console_->SetTimeOrigin(start_);
        ApplyServerRules();
        if (!options_.transcript.empty())
            console_->SetTranscript(options_.transcript);
    }

    // The server's rules hold for every console the script opens: a restarted game
    // connects to the same server.
    void ApplyServerRules()
    {
        if (console_)
            console_->SetServerRules(serverRules_);
    }

    // As a player at the console would: the text into the input line, then Enter.
    void Type(const std::string& text)
    {
        HWND input = console_->InputLine();
        if (!input)
            return;
        SendMessageA(input, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        SendMessageA(input, WM_CHAR, '\r', 1);
    }

    // Handles the window messages until the next action is due; false on WM_QUIT.
    bool WaitForMessages()
    {
        DWORD timeout = INFINITE;
        if (next_ < script_.actions.size()) {
            const long long due = script_.actions[next_].milliseconds - ElapsedMilliseconds();
            timeout = due > 0 ? static_cast<DWORD>(due) : 0;
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, timeout, QS_ALLINPUT);
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT)
                return false;
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        return true;
    }

    const ProgramOptions& options_;
    Script script_;
    std::size_t next_ = 0;
    const Clock::time_point start_ = Clock::now();
    ServerRules serverRules_;
    std::unique_ptr<StandinConsole> console_;
};

int Fail(const std::string& message)
{
    // A GUI program may have no console; the exit code is what callers rely on.
    std::fprintf(stderr, "StandinConsole: %s\n", message.c_str());
    return 2;
}

int RunProgram(const std::vector<std::string>& arguments)
{
    const ProgramOptions options = ParseProgramOptions(arguments);
    if (!options.error.empty())
        return Fail(options.error);

    Script script;
    if (!options.script.empty()) {
        std::ifstream file(options.script, std::ios::binary);
        if (!file)
            return Fail("cannot read the script " + options.script);
        script = ParseScript(file);
        if (!script.error.empty())
            return Fail(options.script + ", " + script.error);
    }
    if (!options.transcript.empty()) {
        // Each run starts a fresh transcript; the consoles append to it.
        std::ofstream fresh(options.transcript, std::ios::binary | std::ios::trunc);
        if (!fresh)
            return Fail("cannot write the transcript " + options.transcript);
    }
    ScriptPlayer player(options, std::move(script));
    player.Run();
    return 0;
}

} // namespace
} // namespace moxtrel::standin

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    std::vector<std::string> arguments(__argv + 1, __argv + __argc);
    return moxtrel::standin::RunProgram(arguments);
}
