#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace moxtrel {

// A window handle as the console bridge sees it: the platform's 32-bit handle value,
// 0 for no window. Handles are looked up again on every use; one that is kept is only
// compared, to tell a new console window from the old, never used to reach a window.
using WindowHandle = std::uint32_t;

// The window operations of the console bridge, and nothing more. Text is carried as
// bytes in the system's ANSI code page. Buffers are sized by the caller; their size is
// the capacity passed to the platform.
class Desktop {
public:
    virtual ~Desktop() = default;

    // The first top-level window of the class, or 0; the window name is not compared.
    virtual WindowHandle FindTopLevelWindow(const std::string& className) = 0;
    // First child and next sibling; 0 when there is none, and 0 given gives 0 back.
    virtual WindowHandle FirstChild(WindowHandle window) = 0;
    virtual WindowHandle NextSibling(WindowHandle window) = 0;
    // Calls visit once for each descendant, in the platform's order, until it returns false.
    virtual void EnumChildWindows(WindowHandle parent, const std::function<bool(WindowHandle)>& visit) = 0;
    // The window's text, at most buffer.size() - 1 bytes and a terminating 0.
    virtual void ReadWindowText(WindowHandle window, std::string& buffer) = 0;

    // The messages the bridge sends, each synchronously, waiting for the window's answer
    // but not for ever: when the window's thread does not answer in time (the game is
    // loading or stuck) the call fails, the message is not handled, and the caller learns
    // it from the result (nullopt or false). That is never the same as a missing window,
    // which answers 0 at once.
    virtual std::optional<std::intptr_t> SendGetTextLength(WindowHandle window) = 0;      // WM_GETTEXTLENGTH
    virtual bool SendGetText(WindowHandle window, std::string& buffer) = 0;               // WM_GETTEXT
    virtual bool SendSetText(WindowHandle window, const char* bytes) = 0;                 // WM_SETTEXT
    virtual bool SendChar(WindowHandle window, unsigned code, std::intptr_t keyData) = 0; // WM_CHAR
    // WM_NULL, which changes nothing: whether the window's thread answers now, within a
    // shorter time than the other messages wait.
    virtual bool SendNull(WindowHandle window) = 0;
    // The edit box's selection from start to end, in characters; start equal to end puts
    // the caret there.
    virtual bool SendSetSelection(WindowHandle window, std::intptr_t start, std::intptr_t end) = 0; // EM_SETSEL
};

} // namespace moxtrel
