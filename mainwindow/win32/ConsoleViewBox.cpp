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

void PutConsoleViewBoxInPlace(HWND box, std::size_t from, const std::string& text)
{
    DWORD selStart = 0;
    DWORD selEnd = 0;
    SendMessageA(box, EM_GETSEL, reinterpret_cast<WPARAM>(&selStart), reinterpret_cast<LPARAM>(&selEnd));
    const LRESULT firstLine = SendMessageA(box, EM_GETFIRSTVISIBLELINE, 0, 0);
    SendMessageA(box, EM_SETSEL, static_cast<WPARAM>(from), -1);
    SendMessageA(box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
    // The replacement scrolled the box to its caret; the box keeps a selection within its text.
    SendMessageA(box, EM_SETSEL, selStart, selEnd);
    const LRESULT nowFirst = SendMessageA(box, EM_GETFIRSTVISIBLELINE, 0, 0);
    SendMessageA(box, EM_LINESCROLL, 0, firstLine - nowFirst);
}

ScrollRange ConsoleViewBoxLines(HWND box, int lineHeight)
{
    RECT format{};
    SendMessageW(box, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    return LineScrollRange(static_cast<int>(SendMessageW(box, EM_GETLINECOUNT, 0, 0)),
        (format.bottom - format.top) / lineHeight, static_cast<int>(SendMessageW(box, EM_GETFIRSTVISIBLELINE, 0, 0)));
}

} // namespace moxtrel::win32
