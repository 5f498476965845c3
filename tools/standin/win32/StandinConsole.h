#pragma once

// A stand-in for the game's console window: the real top-level window of class
// "JAMP WinConsole" with its five children, printing and executing commands by the game's
// rules, and the server behind it, for tests and the demo. Everything runs on the thread
// that creates it, whose message loop runs its frames.

#include "consolebridge/ConsoleWindowClass.h"
#include "platform/win32/ScopedWin.h"
#include "platform/win32/WindowBinding.h"
#include "tools/standin/ConsoleEvent.h"
#include "tools/standin/PrintCount.h"
#include "tools/standin/StandinGame.h"
#include "tools/standin/StandinServer.h"
#include "tools/standin/Transcript.h"

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace moxtrel::standin {

constexpr const char* ConsoleClassName = JAConsole::kConsoleClass;
constexpr const char* ConsoleTitle = "Jedi Knight Academy MP Console";

class StandinConsole : private win32::BoundWindow<StandinConsole> {
public:
    // Registers the window class once per process and creates the window, shown unless
    // `hidden`. Throws std::runtime_error when the window cannot be created.
    explicit StandinConsole(std::string playerName = DefaultPlayerName, bool hidden = false);
    ~StandinConsole();
    StandinConsole(const StandinConsole&) = delete;
    StandinConsole& operator=(const StandinConsole&) = delete;

    HWND Window() const;    // null once the window is gone
    HWND InputLine() const; // null in the error state
    HWND OutputPane() const;
    HWND ErrorBox() const; // null until the error state

    // The game's print, by its rules (see PrintFormat.h): a CR LF in `text` gives two line
    // breaks, as in the game, so print "\n" for one. Does nothing once the window is gone.
    void Print(const std::string& text);
    void PrintLine(const std::string& line);
    // Empties the pane, as the "Clear" button does; the printed count starts again.
    void Clear();
    // The game's fatal error: a sunken box with the text becomes the last child, the input
    // line is destroyed and no more frames run.
    void EnterErrorState(const std::string& error);
    // Destroys the window: the game has quit.
    void Close();
    // One frame of the game, which a timer of about 10 ms also runs: prints what has come
    // back from the server, then executes the pending command text. Everything a frame
    // prints reaches the pane before any message from outside is handled.
    void RunFrame();
    // The player says `text` from the game's chat box: no echo, straight to the server.
    void Chat(const std::string& text, ChatChannel channel = ChatChannel::Everyone);
    // The server's flood guard and round trip; a dedicated server's by default.
    void SetServerRules(const ServerRules& rules);

    std::string PaneText() const;
    const std::string& PlayerName() const;
    // Every command executed, every command the server took or ignored, and every line
    // printed, in order.
    const std::vector<ConsoleEvent>& Events() const;
    // From now on every event is also appended to this file, flushed at once. A file that
    // cannot be opened gets nothing; the events are still kept.
    void SetTranscript(const std::string& path);
    // Event times count from here; by default from the console's creation.
    void SetTimeOrigin(std::chrono::steady_clock::time_point origin);
    // Called with every event as it is recorded.
    void SetEventObserver(std::function<void(const ConsoleEvent&)> observer);
    // Called whenever another program asks the output pane's length: it is reading the
    // console. Not an event of the transcript.
    void SetReadObserver(std::function<void()> observer);
    // The next text that another program sets into the input line (the next `text`, when
    // not empty) stops the window thread for `milliseconds` as it arrives, before the line
    // takes it: the game stopping just as it is typed into, the text taken late.
    void HangOnNextText(DWORD milliseconds, std::string text = {});

private:
    friend class win32::BoundWindow<StandinConsole>;
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleInputLineMessage(HWND input, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleOutputPaneMessage(HWND pane, UINT message, WPARAM wParam, LPARAM lParam);

    void OnNcCreate(HWND window);
    bool OnCreate(HWND window);
    void OnCommand(int id);
    void OnTimer();
    void OnClose();
    void OnNcDestroy();
    void OnEnter();

    void SubclassChildren();
    void CopyOutput();
    void SendToServer(const ClientCommand& command);
    void Record(const char* kind, const std::string& text);
    void RecordServerOutcome(bool taken, const std::string& sent);
    void PrintArrived();
    long long Now() const;

    win32::SubclassLink inputLineLink_;  // outlives the input line
    win32::SubclassLink outputPaneLink_; // outlives the output pane
    win32::ScopedWindow window_;
    HWND inputLine_ = nullptr;
    HWND outputPane_ = nullptr;
    HWND errorBox_ = nullptr;

    StandinGame game_;
    StandinServer server_;
    std::string pendingCommands_;
    PrintCount printCount_;
    std::vector<ConsoleEvent> events_;
    Transcript transcript_;
    std::function<void(const ConsoleEvent&)> observer_;
    std::function<void()> readObserver_;
    DWORD hangOnText_ = 0;
    std::string hangText_; // the text a hang on text waits for; any, when empty
    std::chrono::steady_clock::time_point origin_ = std::chrono::steady_clock::now();
};

} // namespace moxtrel::standin
