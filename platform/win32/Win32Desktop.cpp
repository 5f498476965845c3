#include "platform/win32/Win32Desktop.h"

namespace moxtrel::win32 {

namespace {

BOOL CALLBACK VisitChild(HWND child, LPARAM context)
{
    const auto& visit = *reinterpret_cast<const std::function<bool(WindowHandle)>*>(context);
    return visit(FromHwnd(child)) ? TRUE : FALSE;
}

// GetWindow with a null handle fails; the bridge relies on it giving 0 back.
WindowHandle Related(WindowHandle window, UINT relation)
{
    return window == 0 ? 0 : FromHwnd(GetWindow(ToHwnd(window), relation));
}

} // namespace

WindowHandle Win32Desktop::FindTopLevelWindow(const std::string& className)
{
    return FromHwnd(FindWindowA(className.c_str(), nullptr));
}

WindowHandle Win32Desktop::FirstChild(WindowHandle window)
{
    return Related(window, GW_CHILD);
}

WindowHandle Win32Desktop::NextSibling(WindowHandle window)
{
    return Related(window, GW_HWNDNEXT);
}

void Win32Desktop::EnumChildWindows(WindowHandle parent, const std::function<bool(WindowHandle)>& visit)
{
    // Its result tells nothing the walk needs.
    ::EnumChildWindows(ToHwnd(parent), VisitChild, reinterpret_cast<LPARAM>(&visit));
}

void Win32Desktop::ReadWindowText(WindowHandle window, std::string& buffer)
{
    if (!buffer.empty())
        ::GetWindowTextA(ToHwnd(window), buffer.data(), static_cast<int>(buffer.size()));
}

namespace {

enum class Answer { Given, Gone, None };

// One message, waited for at most kAnswerTimeoutMs. A window destroyed meanwhile (or the
// handle 0) is gone, as if it had never been found; any other failure is a window that
// did not answer.
Answer SendWithTimeout(WindowHandle window, bool wide, UINT message, WPARAM wParam, LPARAM lParam, DWORD_PTR* result)
{
    const HWND target = ToHwnd(window);
    const UINT flags = SMTO_NORMAL | SMTO_ABORTIFHUNG;
    const LRESULT sent = wide ? SendMessageTimeoutW(target, message, wParam, lParam, flags, Win32Desktop::kAnswerTimeoutMs, result)
                              : SendMessageTimeoutA(target, message, wParam, lParam, flags, Win32Desktop::kAnswerTimeoutMs, result);
    if (sent != 0)
        return Answer::Given;
    return IsWindow(target) ? Answer::None : Answer::Gone;
}

// On a single-byte code page the wide length of a window's text is the number of its
// ANSI characters too, and it is the better question: under Wine 8 the ANSI one converts
// the pane's whole text to count it (three times the cost), and when sent to another
// process it outlasts its time-out until the receiver wakes. On a multi-byte code page
// only the ANSI one counts bytes.
bool WideLengthIsAnsiLength()
{
    CPINFO info{};
    return GetCPInfo(CP_ACP, &info) && info.MaxCharSize == 1;
}

} // namespace

std::optional<std::intptr_t> Win32Desktop::SendGetTextLength(WindowHandle window)
{
    static const bool wide = WideLengthIsAnsiLength();
    DWORD_PTR length = 0;
    switch (window == 0 ? Answer::Gone : SendWithTimeout(window, wide, WM_GETTEXTLENGTH, 0, 0, &length)) {
    case Answer::Given: return static_cast<std::intptr_t>(length);
    case Answer::Gone: return 0;
    case Answer::None: break;
    }
    return std::nullopt;
}

bool Win32Desktop::SendGetText(WindowHandle window, std::string& buffer)
{
    if (buffer.empty())
        return true;
    DWORD_PTR copied = 0;
    switch (window == 0 ? Answer::Gone
                        : SendWithTimeout(window, false, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()), &copied)) {
    case Answer::Given: return true;
    case Answer::Gone: buffer[0] = '\0'; return true; // nothing was copied: an empty text
    case Answer::None: break;
    }
    return false;
}

bool Win32Desktop::SendSetText(WindowHandle window, const char* bytes)
{
    DWORD_PTR result = 0;
    return SendWithTimeout(window, false, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(bytes), &result) == Answer::Given;
}

bool Win32Desktop::SendChar(WindowHandle window, unsigned code, std::intptr_t keyData)
{
    DWORD_PTR result = 0;
    return SendWithTimeout(window, false, WM_CHAR, code, keyData, &result) == Answer::Given;
}

bool Win32Desktop::SendSetSelection(WindowHandle window, std::intptr_t start, std::intptr_t end)
{
    DWORD_PTR result = 0;
    return SendWithTimeout(window, false, EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end), &result)
        == Answer::Given;
}

} // namespace moxtrel::win32
