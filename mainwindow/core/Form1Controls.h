#pragma once

#include <cstdint>

namespace moxtrel {

// The visible controls of the main window, by their toolkit names.
enum class Form1Control {
    TitleStrip,   // title, drag handle
    ExitLabel,   // "X"
    TrayLabel,   // "_"
    HelpLabel,   // "?"
    ConsoleLabel,   // "Console"
    SendLabel,   // "Send"
    ClosePanelLabel,   // "Close"
    AnswerList,    // rule list
    UserName, // the user's player name
    EnableBox,   // "Enable"
    MessageEditor,    // template editor
    ConsoleView,    // console view
    CommandLine,    // command line
};

// The text boxes whose text the controller reads or writes.
enum class Form1TextBox { UserName, MessageEditor, ConsoleView, CommandLine };

// The two line shapes that are shown only while the console panel is open.
enum class PanelLine { PanelBottomEdge, PanelTopEdge };

// A Windows COLORREF, laid out 0x00BBGGRR.
using Colour = std::uint32_t;

// The window's unit of length for positions, sizes and the pointer position of mouse events.
using Twips = float;

} // namespace moxtrel
