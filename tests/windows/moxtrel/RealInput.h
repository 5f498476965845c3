#pragma once

// Keystrokes and mouse buttons through SendInput, as a user's keyboard and mouse give
// them to whichever window has the focus or lies under the pointer.

#include "tools/harness/win32/Waiting.h"

#include <windows.h>

#include <string>
#include <vector>

namespace moxtrel::testsupport {

inline void Send(std::vector<INPUT> inputs)
{
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

inline INPUT Key(WORD virtualKey, DWORD flags)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = flags;
    return input;
}

// A key pressed and released, with a modifier (Shift, Ctrl, Alt) held around it.
inline void PressWith(WORD modifier, WORD virtualKey)
{
    Send({Key(modifier, 0), Key(virtualKey, 0), Key(virtualKey, KEYEVENTF_KEYUP), Key(modifier, KEYEVENTF_KEYUP)});
}

inline void Press(WORD virtualKey, bool shift = false)
{
    if (shift)
        PressWith(VK_SHIFT, virtualKey);
    else
        Send({Key(virtualKey, 0), Key(virtualKey, KEYEVENTF_KEYUP)});
}

// Each character as the keyboard gives it, whatever the keyboard layout.
inline void TypeKeys(const std::wstring& text)
{
    std::vector<INPUT> inputs;
    for (wchar_t c : text) {
        for (DWORD flags : {DWORD{KEYEVENTF_UNICODE}, DWORD{KEYEVENTF_UNICODE | KEYEVENTF_KEYUP}}) {
            INPUT input = Key(0, flags);
            input.ki.wScan = static_cast<WORD>(c);
            inputs.push_back(input);
        }
    }
    Send(inputs);
}

// A mouse event at a point of the screen, in the input's absolute scale of 0 to 65535.
inline INPUT Mouse(POINT screen, DWORD flags)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(screen.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
    input.mi.dy = MulDiv(screen.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
    input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return input;
}

// The pointer moved to a point of the screen; true once it is there.
inline bool PointerTo(POINT screen)
{
    Send({Mouse(screen, 0)});
    return WaitUntil([&] {
        POINT at{};
        return GetCursorPos(&at) && at.x == screen.x && at.y == screen.y;
    });
}

// A press and release of the left or the right button at a point of the screen.
inline bool ClickAt(POINT screen, bool right = false)
{
    if (!PointerTo(screen))
        return false;
    const DWORD down = right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
    const DWORD up = right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
    Send({Mouse(screen, down), Mouse(screen, up)});
    return true;
}

} // namespace moxtrel::testsupport
