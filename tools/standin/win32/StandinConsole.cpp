/*
 * Enter in the input line echoes the text to the output pane and queues it; a frame, run by the
 * window's timer or by a direct call to RunFrame, splits the queue into commands, has game_
 * execute them and passes what they send to server_. The server's answers come back through
 * PrintArrived, and everything shown goes through Print, which also records it as events. The
 * window's handles are the shared state that decides what still works: they are filled while the
 * window is being created and nulled when it is destroyed, and the methods test them before
 * acting.
 */
#include "tools/standin/win32/StandinConsole.h"

#include "tools/standin/CommandText.h"
#include "tools/standin/PrintFormat.h"

#include <stdexcept>
#include <utility>

namespace moxtrel::standin {
namespace {

constexpr DWORD ConsoleStyle = WS_POPUPWINDOW | WS_CAPTION | WS_MINIMIZEBOX;
constexpr int ClientWidth = 600;
constexpr int ClientHeight = 450;

// The game reads at most this much of the input line and takes at most this much of it
// into its command text.
constexpr int InputCapacity = 1024;
constexpr std::size_t MaxCommandLine = 507;

// The timer belongs to the window, so it ends with it and needs no KillTimer.
constexpr UINT_PTR FrameTimer = 1;
constexpr UINT FrameMilliseconds = 10;

// Numbered from 100 to 105 in this order. The number is given to the child as its menu handle and
// comes back in the low word of WM_COMMAND, where OnCommand switches on it.
enum ChildId : int { InputLineId = 100, CopyId, ClearId, QuitId, OutputPaneId, ErrorBoxId };

struct ChildLayout {
    const char* className;
    const char* text;
    DWORD style;
    ChildId id;
    RECT bounds;
};

// In creation order, which is also the order the game's children are walked in.
constexpr ChildLayout Children[] = {
    {"Edit", "", WS_BORDER | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, InputLineId, {6, 378, 594, 400}},
    {"Button", "Copy", WS_TABSTOP | BS_PUSHBUTTON, CopyId, {6, 412, 78, 440}},
    {"Button", "Clear", WS_TABSTOP | BS_PUSHBUTTON, ClearId, {84, 412, 156, 440}},
    {"Button", "Quit", WS_TABSTOP | BS_PUSHBUTTON, QuitId, {522, 412, 594, 440}},
    {"Edit", "", WS_BORDER | WS_VSCROLL | ES_LEFT | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY, OutputPaneId,
        {6, 6, 594, 372}},
};
// Kept out of Children because it exists only in the error state, where it takes exactly the
// rectangle of the destroyed input line.
constexpr ChildLayout ErrorBoxLayout = {"Static", "", SS_SUNKEN, ErrorBoxId, {6, 378, 594, 400}};

HWND CreateChild(HWND parent, const ChildLayout& layout, const char* text)
{
    const RECT& r = layout.bounds;
    // The layout holds edges but the call wants a size: the input line's {6, 378, 594, 400}
    // becomes 588 by 22 at (6, 378).
    HWND child = CreateWindowExA(0, layout.className, text, WS_CHILD | WS_VISIBLE | layout.style, r.left, r.top,
        r.right - r.left, r.bottom - r.top, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(layout.id)),
        GetModuleHandleA(nullptr), nullptr);
    if (child)
        SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(ANSI_FIXED_FONT)), FALSE);
    return child;
}

// The lines of a shown print, without their breaks; a trailing piece without a break counts.
std::vector<std::string> LinesOf(const std::string& shown)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Adding 2 skips the CR LF just found. "a\r\n\r\nb" gives "a", "" and "b", while "a\r\n" gives
    // only "a", and an empty text gives no lines.
    for (std::size_t end; (end = shown.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(shown.substr(start, end - start));
    if (start < shown.size())
        lines.push_back(shown.substr(start));
    return lines;
}

} // namespace

StandinConsole::StandinConsole(std::string playerName, bool hidden)
    : game_(std::move(playerName))
{
    win32::WindowClassLook look;
    // A class background given as a system colour has to be the colour's index plus one.
    look.background = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    // A failure shows as the window that cannot be created.
    RegisterWindowClass(GetModuleHandleA(nullptr), ConsoleClassName, look);
    // Grows the wanted client area by the borders and caption. The left and top edges become
    // negative, so the outer size is the difference of the edges, not right and bottom alone.
    RECT frame{0, 0, ClientWidth, ClientHeight};
    AdjustWindowRectEx(&frame, ConsoleStyle, FALSE, 0);
    CreateWindowExA(0, ConsoleClassName, ConsoleTitle, ConsoleStyle, 80, 80, frame.right - frame.left,
        frame.bottom - frame.top, nullptr, nullptr, GetModuleHandleA(nullptr), this);
    // The handle arrives through OnNcCreate during the call above, not through its return value.
    // If OnCreate then fails, Windows destroys the window again and OnNcDestroy empties window_,
    // so this test covers both kinds of failure.
    if (!window_)
        throw std::runtime_error("the stand-in console window could not be created");
    if (!hidden) {
        ShowWindow(window_.get(), SW_SHOWNORMAL);
        SetFocus(inputLine_);
    }
}

StandinConsole::~StandinConsole()
{
    // Done in the body, while every member is still alive, because destroying the window sends
    // messages that run the handlers here.
    Close();
}

HWND StandinConsole::Window() const
{
    return window_.get();
}

HWND StandinConsole::InputLine() const
{
    return inputLine_;
}

HWND StandinConsole::OutputPane() const
{
    return outputPane_;
}

HWND StandinConsole::ErrorBox() const
{
    return errorBox_;
}

void StandinConsole::Print(const std::string& text)
{
    if (!outputPane_)
        return;
    const std::string shown = FormatPrint(text);
    // EM_REPLACESEL writes over the selection. Selecting everything makes this print replace the
    // pane's whole text; otherwise an empty selection at the end makes it append.
    if (printCount_.Add(shown.size())) {
        SendMessageA(outputPane_, EM_SETSEL, 0, -1);
    } else {
        const LRESULT end = SendMessageA(outputPane_, WM_GETTEXTLENGTH, 0, 0);
        SendMessageA(outputPane_, EM_SETSEL, end, end);
    }
    SendMessageA(outputPane_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(shown.c_str()));
    SendMessageA(outputPane_, EM_SCROLLCARET, 0, 0);
    // One print can record several events, one for each line, or none when nothing is shown.
    for (const std::string& line : LinesOf(shown))
        Record("print", line);
}

void StandinConsole::PrintLine(const std::string& line)
{
    Print(line + "\n");
}

void StandinConsole::Clear()
{
    if (!outputPane_)
        return;
    SetWindowTextA(outputPane_, "");
    // The count has to restart with the emptied pane, or Print would go on counting text that is
    // no longer there.
    printCount_.Reset();
}

void StandinConsole::EnterErrorState(const std::string& error)
{
    if (!window_)
        return;
    // A second error only changes the text of the existing box.
    if (!errorBox_)
        errorBox_ = CreateChild(window_.get(), ErrorBoxLayout, error.c_str());
    else
        SetWindowTextA(errorBox_, error.c_str());
    // The member is nulled before the window goes, so nothing run by the destruction finds a dying
    // handle in it.
    if (inputLine_)
        DestroyWindow(std::exchange(inputLine_, nullptr));
    pendingCommands_.clear();
}

void StandinConsole::Close()
{
    window_.reset();
}

void StandinConsole::RunFrame()
{
    // A game stopped by a fatal error runs no more frames.
    if (!window_ || errorBox_)
        return;
    PrintArrived();
    // Taken out whole before anything executes, so text queued meanwhile waits for the next frame.
    const std::string pending = std::exchange(pendingCommands_, std::string());
    for (const std::string& command : SplitCommands(pending)) {
        Record("command", command);
        const ClientCommand executed = game_.Execute(command);
        // A command's own prints are shown before it is sent, so they precede the server's outcome
        // in the events.
        for (const std::string& print : executed.prints)
            Print(print);
        SendToServer(executed);
    }
}

void StandinConsole::Chat(const std::string& text, ChatChannel channel)
{
    // The chat box sends nothing empty, and a stopped game sends nothing at all.
    if (!window_ || errorBox_ || text.empty())
        return;
    // Used only for the recorded text: "hi" to the team is recorded as say_team "hi".
    const char* command = channel == ChatChannel::Team ? "say_team" : "say";
    RecordServerOutcome(
        server_.Chat(text, channel, game_.PlayerName(), Now()), std::string(command) + " \"" + text + "\"");
    PrintArrived();
}

void StandinConsole::SetServerRules(const ServerRules& rules)
{
    server_.SetRules(rules);
}

std::string StandinConsole::PaneText() const
{
    if (!outputPane_)
        return {};
    const int length = GetWindowTextLengthA(outputPane_);
    // One character more than the length, for the terminator GetWindowTextA writes; the resize
    // below cuts it off again.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const int copied = GetWindowTextA(outputPane_, &text[0], length + 1);
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

const std::string& StandinConsole::PlayerName() const
{
    return game_.PlayerName();
}

const std::vector<ConsoleEvent>& StandinConsole::Events() const
{
    return events_;
}

void StandinConsole::SetTranscript(const std::string& path)
{
    transcript_ = Transcript(path);
}

// Now also supplies the times given to the server, so moving the origin shifts those as well as
// the event times.
void StandinConsole::SetTimeOrigin(std::chrono::steady_clock::time_point origin)
{
    origin_ = origin;
}

void StandinConsole::SetEventObserver(std::function<void(const ConsoleEvent&)> observer)
{
    observer_ = std::move(observer);
}

void StandinConsole::SetReadObserver(std::function<void()> observer)
{
    readObserver_ = std::move(observer);
}

void StandinConsole::HangOnNextText(DWORD milliseconds, std::string text)
{
    hangOnText_ = milliseconds;
    hangText_ = std::move(text);
}

LRESULT StandinConsole::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NCCREATE:
        // Goes on to DefWindowProcA, whose result lets the creation continue; returning 0 here
        // would cancel it.
        OnNcCreate(window);
        break;
    case WM_CREATE:
        // Returning -1 makes Windows destroy the window, and CreateWindowExA return null.
        return OnCreate(window) ? 0 : -1;
    case WM_COMMAND:
        OnCommand(LOWORD(wParam));
        return 0;
    case WM_TIMER:
        OnTimer();
        return 0;
    case WM_CLOSE:
        OnClose();
        return 0;
    case WM_NCDESTROY:
        OnNcDestroy();
        break;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT StandinConsole::HandleInputLineMessage(HWND input, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The game takes the carriage return itself, so the edit box never beeps at it.
    if (message == WM_CHAR && wParam == '\r') {
        OnEnter();
        return 0;
    }
    // Only a text sent from another thread: the script's own typing never stops the game.
    if (message == WM_SETTEXT && hangOnText_ && InSendMessage() && lParam) {
        const std::string text = reinterpret_cast<const char*>(lParam);
        // The exchange zeroes the duration before sleeping, so the hang happens once. With "map"
        // awaited, a "say" passes without delay and leaves the hang armed.
        if (!text.empty() && (hangText_.empty() || text == hangText_))
            Sleep(std::exchange(hangOnText_, 0));
    }
    return win32::CallOwnProcedure(input, message, wParam, lParam);
}

LRESULT StandinConsole::HandleOutputPaneMessage(HWND pane, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The observer runs before the edit box answers, so anything it prints is already counted in
    // the length the reader gets.
    if (message == WM_GETTEXTLENGTH && readObserver_ && InSendMessage())
        readObserver_();
    return win32::CallOwnProcedure(pane, message, wParam, lParam);
}

void StandinConsole::OnNcCreate(HWND window)
{
    window_.reset(window);
}

bool StandinConsole::OnCreate(HWND window)
{
    // Parallel to Children, with null for the three buttons, whose handles aren't kept. The
    // assertion checks only the number of entries, so reordering Children means reordering this
    // too.
    HWND* const handles[] = {&inputLine_, nullptr, nullptr, nullptr, &outputPane_};
    static_assert(sizeof handles / sizeof handles[0] == sizeof Children / sizeof Children[0]);
    for (std::size_t i = 0; i < sizeof Children / sizeof Children[0]; ++i) {
        HWND child = CreateChild(window, Children[i], Children[i].text);
        if (!child)
            return false;
        if (handles[i])
            *handles[i] = child;
    }
    SendMessageA(outputPane_, EM_SETLIMITTEXT, PaneTextLimit, 0);
    SubclassChildren();
    // Without the timer typed commands would wait for RunFrame; the console still works.
    SetTimer(window, FrameTimer, FrameMilliseconds, nullptr);
    return true;
}

void StandinConsole::OnCommand(int id)
{
    switch (id) {
    case CopyId:
        CopyOutput();
        break;
    case ClearId:
        Clear();
        break;
    case QuitId:
        Close();
        break;
    default:
        break;
    }
}

void StandinConsole::OnTimer()
{
    RunFrame();
}

void StandinConsole::OnClose()
{
    Close();
}

void StandinConsole::OnNcDestroy()
{
    // The window is already being destroyed, so ownership is given up without destroying it again.
    window_.release();
    inputLine_ = outputPane_ = errorBox_ = nullptr;
}

void StandinConsole::OnEnter()
{
    char buffer[InputCapacity] = {};
    GetWindowTextA(inputLine_, buffer, InputCapacity);
    const std::string line = buffer;
    // The echo below shows the whole line, but only its start is queued: of 600 characters typed,
    // 507 are executed. The line break keeps two lines entered before the same frame from running
    // together.
    pendingCommands_ += line.substr(0, MaxCommandLine) + "\n";
    SetWindowTextA(inputLine_, "");
    Print("]" + line + "\n");
}

void StandinConsole::SubclassChildren()
{
    win32::Subclass<StandinConsole, &StandinConsole::HandleInputLineMessage>(inputLine_, this, inputLineLink_);
    win32::Subclass<StandinConsole, &StandinConsole::HandleOutputPaneMessage>(outputPane_, this, outputPaneLink_);
}

void StandinConsole::CopyOutput()
{
    // WM_COPY takes only the selection, so everything is selected first, and the caret then goes
    // back to the end.
    SendMessageA(outputPane_, EM_SETSEL, 0, -1);
    SendMessageA(outputPane_, WM_COPY, 0, 0);
    const LRESULT end = SendMessageA(outputPane_, WM_GETTEXTLENGTH, 0, 0);
    SendMessageA(outputPane_, EM_SETSEL, end, end);
}

void StandinConsole::SendToServer(const ClientCommand& command)
{
    if (command.toServer.empty())
        return;
    // These reach the server as userinfo and always count as taken, whereas for other commands the
    // server decides.
    if (command.engineCommand) {
        server_.Userinfo(Now());
        RecordServerOutcome(true, command.toServer);
        return;
    }
    RecordServerOutcome(server_.Command(command.toServer, game_.PlayerName(), Now()), command.toServer);
    // Without a round trip the chat line comes back before the next command is executed.
    PrintArrived();
}

void StandinConsole::Record(const char* kind, const std::string& text)
{
    // Stored first, so the transcript and the observer get the kept event. The observer's
    // reference points into events_ and may not outlive the next recorded event.
    events_.push_back({Now(), kind, text});
    transcript_.Append(events_.back());
    if (observer_)
        observer_(events_.back());
}

void StandinConsole::RecordServerOutcome(bool taken, const std::string& sent)
{
    Record(taken ? "took" : "ignored", sent);
}

void StandinConsole::PrintArrived()
{
    for (const std::string& print : server_.TakeArrived(Now()))
        Print(print);
}

long long StandinConsole::Now() const
{
    // A steady clock, so changes to the system time don't disturb the order. Parts of a
    // millisecond are dropped: 12.9 ms gives 12.
    const auto elapsed = std::chrono::steady_clock::now() - origin_;
    return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

} // namespace moxtrel::standin
