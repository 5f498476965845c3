#include "mainwindow/win32/Form1Window.h"

#include "mainwindow/win32/OwnedMessageBox.h"
#include "platform/win32/AnsiText.h"

#include <algorithm>
#include <string>
#include <utility>

namespace moxtrel::win32 {

void Form1Window::ShowMessage(const std::string& text, const std::string& title, unsigned style)
{
    ShowOwnedMessageBox(window_.get(), WideFromAnsi(text), WideFromAnsi(title), style);
}

void Form1Window::EndProgram()
{
    // At once, from inside the message that ended it: the window hands no message on after
    // this, so no handler of the controller runs once the program has ended.
    ExitProcess(0);
}

std::optional<WindowMenuItem> Form1Window::TrackWindowMenu(ScreenPoint at, bool answersPaused, bool inTray)
{
    ScopedMenu menu(CreatePopupMenu());
    if (!menu)
        return std::nullopt;
    for (std::size_t i = 0; i < kWindowMenu.size(); ++i) {
        const WindowMenuRow& row = kWindowMenu[i];
        const bool checked = row.item == WindowMenuItem::PauseAnswers && answersPaused;
        const bool greyed = row.item == WindowMenuItem::ToTray && inTray;
        const UINT flags = MF_STRING | (checked ? MF_CHECKED : MF_UNCHECKED) | (greyed ? MF_GRAYED : MF_ENABLED);
        if (!AppendMenuA(menu.get(), flags, i + 1, row.text))
            return std::nullopt;
    }
    // A menu of a window that is not in the foreground would stay open when the player
    // clicks elsewhere; the posted message lets it close at once when it loses the focus.
    ::SetForegroundWindow(window_.get());
    const UINT chosen = static_cast<UINT>(
        TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, at.x,
            at.y, 0, window_.get(), nullptr));
    PostMessageA(window_.get(), WM_NULL, 0, 0);
    if (chosen == 0 || chosen > kWindowMenu.size())
        return std::nullopt;
    return kWindowMenu[chosen - 1].item;
}

} // namespace moxtrel::win32
