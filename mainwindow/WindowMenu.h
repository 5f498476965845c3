#pragma once

#include <array>

namespace moxtrel {

// The window's own menu, the system menu of a borderless tool window: Alt+Space or a
// right click on the title strip opens it.
enum class WindowMenuItem { PauseAnswers, Help, ToTray, Close };

struct WindowMenuRow {
    WindowMenuItem item;
    const char* text;
};

// In the order shown. "Pause answers" carries a check mark while answers are paused;
// the others do what "?", "_" and "X" do.
inline constexpr std::array<WindowMenuRow, 4> kWindowMenu{{
    {WindowMenuItem::PauseAnswers, "Pause answers"},
    {WindowMenuItem::Help, "Help"},
    {WindowMenuItem::ToTray, "To the notification area"},
    {WindowMenuItem::Close, "Close"},
}};

} // namespace moxtrel
