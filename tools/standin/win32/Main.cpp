// StandinConsole.exe: runs a script of timed console actions against a stand-in console
// window and writes the transcript of what the console did. See README.md.

#include "tools/standin/ProgramOptions.h"
#include "tools/standin/Script.h"
#include "tools/standin/Transcript.h"
#include "tools/standin/win32/StandinConsole.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace moxtrel::standin {
namespace {

using Clock = std::chrono::steady_clock;

// What an await sees of another program reading the pane; the transcript never shows it.
constexpr char kReadEvent[] = "read";

class ScriptPlayer {
public:
    ScriptPlayer(const ProgramOptions& options, Script script)
        : options_(options)
        , script_(std::move(script))
    {
    }

    // Runs until the script quits, the console is closed from outside, the script is over
    // with no console left, or an await's deadline passes (false then).
    bool Run()
    {
        Open();
        for (;;) {
            while (next_ < script_.actions.size() && ElapsedMilliseconds() >= DueAt(script_.actions[next_])) {
                const ScriptAction& action = script_.actions[next_];
                if (IsAwait(action.verb)) {
                    const Await outcome = Look(action);
                    if (outcome == Await::Missed)
                        return Missed(action);
                    if (outcome == Await::Waiting)
                        break;
                    continue;
                }
                ++next_;
                if (!Perform(action))
                    return true;
            }
            if (console_ && !console_->Window())
                return true;
            if (!console_ && next_ == script_.actions.size())
                return true;
            if (!WaitForMessages())
                return true;
        }
    }

private:
    enum class Await { Waiting, Done, Missed };

    long long ElapsedMilliseconds() const
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count();
    }

    long long DueAt(const ScriptAction& action) const { return origin_ + action.milliseconds; }

    // An await looks at the events after the one that ended the await before it; once it
    // is met, the times that follow count from that moment.
    Await Look(const ScriptAction& action)
    {
        if (awaitSince_ < 0)
            awaitSince_ = ElapsedMilliseconds();
        if (Met(action)) {
            awaitSince_ = -1;
            origin_ = ElapsedMilliseconds();
            ++next_;
            return Await::Done;
        }
        return ElapsedMilliseconds() - awaitSince_ >= action.argumentMilliseconds ? Await::Missed : Await::Waiting;
    }

    bool Met(const ScriptAction& action)
    {
        long long taken = 0;
        for (std::size_t at = cursor_; at < seen_.size(); ++at) {
            const ConsoleEvent& event = seen_[at];
            bool met = false;
            switch (action.verb) {
            case ScriptVerb::AwaitRead:
                met = event.kind == kReadEvent;
                break;
            case ScriptVerb::AwaitName:
                met = event.kind == "command" && event.text == "name";
                break;
            case ScriptVerb::AwaitCommand:
                met = event.kind == "command" && event.text == action.text;
                break;
            case ScriptVerb::AwaitTook:
                met = event.kind == "took" && event.text == action.text;
                break;
            case ScriptVerb::AwaitTaken:
                met = event.kind == "took" && ++taken == action.count;
                break;
            default:
                break;
            }
            if (met) {
                cursor_ = at + 1;
                return true;
            }
        }
        return false;
    }

    // The step that waited in vain, named on standard error and in the transcript.
    bool Missed(const ScriptAction& action)
    {
        const std::string step = action.source + " (waited " + std::to_string(action.argumentMilliseconds) + " ms)";
        std::fprintf(stderr, "StandinConsole: missed %s\n", step.c_str());
        if (!options_.transcript.empty())
            Transcript(options_.transcript).Append({ElapsedMilliseconds(), "missed", step});
        return false;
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
            // What the awaits after it wait for is the new console's.
            cursor_ = seen_.size();
            break;
        case ScriptVerb::Hang:
            // A game busy loading a map or stuck: its window thread handles no message at
            // all, sent or posted, until the time is over.
            if (console_)
                Sleep(static_cast<DWORD>(action.argumentMilliseconds));
            break;
        case ScriptVerb::HangOnText:
            if (console_)
                console_->HangOnNextText(static_cast<DWORD>(action.argumentMilliseconds), action.text);
            break;
        case ScriptVerb::FloodGuard:
            serverRules_.floodSpacing = action.argumentMilliseconds;
            ApplyServerRules();
            break;
        case ScriptVerb::RoundTrip:
            serverRules_.roundTrip = action.argumentMilliseconds;
            ApplyServerRules();
            break;
        case ScriptVerb::AwaitRead:
        case ScriptVerb::AwaitName:
        case ScriptVerb::AwaitCommand:
        case ScriptVerb::AwaitTook:
        case ScriptVerb::AwaitTaken:
            // Run waits for them; they do nothing to the console.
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
        console_->SetEventObserver([this](const ConsoleEvent& event) { seen_.push_back(event); });
        console_->SetReadObserver([this] { seen_.push_back({ElapsedMilliseconds(), kReadEvent, {}}); });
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
            const ScriptAction& action = script_.actions[next_];
            const long long due = awaitSince_ >= 0 ? awaitSince_ + action.argumentMilliseconds : DueAt(action);
            const long long wait = due - ElapsedMilliseconds();
            timeout = wait > 0 ? static_cast<DWORD>(wait) : 0;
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
    long long origin_ = 0;           // what the actions' times count from
    long long awaitSince_ = -1;      // when the await under way began; -1 for none
    std::vector<ConsoleEvent> seen_; // every event of every console the script opened, and every read of a pane
    std::size_t cursor_ = 0;         // the first event the next await looks at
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
    return player.Run() ? 0 : 3;
}

} // namespace
} // namespace moxtrel::standin

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    std::vector<std::string> arguments(__argv + 1, __argv + __argc);
    return moxtrel::standin::RunProgram(arguments);
}
