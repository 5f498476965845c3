#include "mainwindow/win32/ConsoleViewBox.h"

namespace moxtrel::win32 {

void PutConsoleViewCaret(HWND box, std::size_t position)
{
    SendMessageA(box, EM_SETSEL, static_cast<WPARAM>(position), static_cast<LPARAM>(position));
    SendMessageA(box, EM_SCROLLCARET, 0, 0);
}

void AppendToConsoleViewBox(HWND box, std::size_t end, const std::string& text)
{
    SendMessageA(box, EM_SETSEL, static_cast<WPARAM>(end), static_cast<LPARAM>(end));
    // Not undoable: the box would otherwise keep a copy of everything appended.
    SendMessageA(box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

} // namespace moxtrel::win32
