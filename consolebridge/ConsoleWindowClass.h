#pragma once

namespace moxtrel::JAConsole {

// The class of the game's console window, the one name the game gives it: what the bridge
// looks for, what the stand-in console registers, and what the tests and the bench find.
constexpr char kConsoleClass[] = "JAMP WinConsole";

} // namespace moxtrel::JAConsole
