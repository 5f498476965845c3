#pragma once

namespace moxtrel {

// The main window's caption and the tray icon's tip: the system's own texts, as the
// window has always shown them. They do not follow the project's version: a player's
// tools, the installer and the tests find the running window by this caption.
constexpr char kForm1Caption[] = "Moxtrel v1.0";
constexpr char kTrayTip[] = "Moxtrel v1.0 -Qyx";

} // namespace moxtrel
