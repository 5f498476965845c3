#include "platform/win32/Win32Desktop.h"

#include "platform/win32/AnsiText.h"

#include <algorithm>
#include <cwchar>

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
Answer SendWithTimeout(WindowHandle window, bool wide, UINT message, WPARAM wParam, LPARAM lParam, DWORD_PTR* result,
    UINT timeoutMs = Win32Desktop::kAnswerTimeoutMs)
{
    const HWND target = ToHwnd(window);
    const UINT flags = SMTO_NORMAL | SMTO_ABORTIFHUNG;
    const LRESULT sent = wide ? SendMessageTimeoutW(target, message, wParam, lParam, flags, timeoutMs, result)
                              : SendMessageTimeoutA(target, message, wParam, lParam, flags, timeoutMs, result);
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
    case Answer::Given:
        return static_cast<std::intptr_t>(length);
    case Answer::Gone:
        return 0;
    case Answer::None:
        break;
    }
    return std::nullopt;
}

namespace {

// The text in the code page's bytes. On a single-byte code page through the wide message,
// which under Wine 8 costs less than half of the ANSI one, converted once; its length is
// then in the unit of the wide length asked before. A text with a character that is not
// one byte in the code page is read again through the ANSI message.
Answer GetText(WindowHandle window, std::string& buffer)
{
    static const bool wide = WideLengthIsAnsiLength();
    if (window == 0)
        return Answer::Gone;
    DWORD_PTR copied = 0;
    if (wide) {
        std::wstring wideText(buffer.size(), L'\0');
        const Answer answer = SendWithTimeout(
            window, true, WM_GETTEXT, wideText.size(), reinterpret_cast<LPARAM>(wideText.data()), &copied);
        if (answer != Answer::Given)
            return answer;
        const std::size_t length = wcsnlen(wideText.data(), wideText.size() - 1);
        const AnsiText text = AnsiFromWide(wideText.data(), length);
        if (text.bytes.size() == length) {
            std::copy(text.bytes.begin(), text.bytes.end(), buffer.begin());
            buffer[length] = '\0';
            return Answer::Given;
        }
    }
    return SendWithTimeout(window, false, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()), &copied);
}

} // namespace

bool Win32Desktop::SendGetText(WindowHandle window, std::string& buffer)
{
    if (buffer.empty())
        return true;
    switch (GetText(window, buffer)) {
    case Answer::Given:
        return true;
    case Answer::Gone:
        buffer[0] = '\0';
        return true; // nothing was copied: an empty text
    case Answer::None:
        break;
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

bool Win32Desktop::SendNull(WindowHandle window)
{
    DWORD_PTR result = 0;
    return SendWithTimeout(window, true, WM_NULL, 0, 0, &result, kPingTimeoutMs) == Answer::Given;
}

bool Win32Desktop::SendSetSelection(WindowHandle window, std::intptr_t start, std::intptr_t end)
{
    DWORD_PTR result = 0;
    return SendWithTimeout(window, false, EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end), &result) ==
           Answer::Given;
}

} // namespace moxtrel::win32
