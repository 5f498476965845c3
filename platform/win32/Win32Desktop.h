#pragma once

#include "platform/Desktop.h"

#include <windows.h>

namespace moxtrel::win32 {

// The 32-bit handle value and the platform's handle. A 64-bit process sees the same
// 32-bit values, sign-extended, which the platform guarantees for window handles.
inline HWND ToHwnd(WindowHandle window)
{
    return reinterpret_cast<HWND>(static_cast<INT_PTR>(static_cast<INT32>(window)));
}

inline WindowHandle FromHwnd(HWND window)
{
    return static_cast<WindowHandle>(reinterpret_cast<UINT_PTR>(window));
}

// The console bridge's desktop on Windows: user32's ANSI functions (the wide messages for
// a text and its length where they count as the code page does), messages sent
// synchronously with a time-out (SendMessageTimeout, SMTO_ABORTIFHUNG), so that a game
// that stops answering does not stop the caller's window with it.
class Win32Desktop final : public Desktop {
public:
    // How long a message waits for the game's answer. The game handles its console's
    // messages between frames; a busy moment (a frame that prints 16,000 characters into
    // a full pane takes a few hundred milliseconds under Wine) must still answer, or a
    // command would be dropped for nothing, while a game that has stopped (a map load, a
    // hang) must not hold the caller's window: a tick meets at most one such wait (its
    // reading is shared), and posted input is handled between two ticks, so the window
    // acts within about half a second throughout. Once the system counts the game as hung
    // (5 s without a message) the calls fail at once.
    static constexpr unsigned kAnswerTimeoutMs = 500;
    // Asked before typing: a console busy for longer is left alone until the next look,
    // and Moxtrel's own window is held no longer.
    static constexpr unsigned kPingTimeoutMs = 100;

    WindowHandle FindTopLevelWindow(const std::string& className) override;
    WindowHandle FirstChild(WindowHandle window) override;
    WindowHandle NextSibling(WindowHandle window) override;
    void EnumChildWindows(WindowHandle parent, const std::function<bool(WindowHandle)>& visit) override;
    void ReadWindowText(WindowHandle window, std::string& buffer) override;
    std::optional<std::intptr_t> SendGetTextLength(WindowHandle window) override;
    bool SendGetText(WindowHandle window, std::string& buffer) override;
    bool SendSetText(WindowHandle window, const char* bytes) override;
    bool SendChar(WindowHandle window, unsigned code, std::intptr_t keyData) override;
    bool SendNull(WindowHandle window) override;
    bool SendSetSelection(WindowHandle window, std::intptr_t start, std::intptr_t end) override;
};

} // namespace moxtrel::win32
