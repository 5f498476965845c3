#pragma once

#include <cstdint>

namespace moxtrel {

// The visible controls of the main window, by role.
enum class Form1Control {
    TitleStrip,      // the title, a drag handle
    ExitLabel,       // "X"
    TrayLabel,       // "_"
    HelpLabel,       // "?"
    ConsoleLabel,    // "Console": opens the console panel
    SendLabel,       // "Send"
    ClosePanelLabel, // "Close": closes the console panel
    RuleList,        // the rules, one entry each
    UserName,        // the user's player name
    EnableBox,       // "Enable": the selected rule's switch
    TemplateBox,     // the selected rule's message template
    ConsoleView,     // the game console's text
    CommandLine,     // a command for the game
};

// The text boxes whose text the controller reads or writes.
enum class Form1TextBox { UserName, TemplateBox, ConsoleView, CommandLine };

// The control each text box is.
struct TextBoxControlRow {
    Form1TextBox box;
    Form1Control control;
};
inline constexpr TextBoxControlRow kTextBoxControls[] = {
    {Form1TextBox::UserName, Form1Control::UserName},
    {Form1TextBox::TemplateBox, Form1Control::TemplateBox},
    {Form1TextBox::ConsoleView, Form1Control::ConsoleView},
    {Form1TextBox::CommandLine, Form1Control::CommandLine},
};

// The two lines shown only while the console panel is open: the window's bottom and top
// edges carried on along the panel.
enum class PanelLine { PanelBottomEdge, PanelTopEdge };

// A Windows COLORREF, laid out 0x00BBGGRR.
using Colour = std::uint32_t;

// The window's unit of length for positions, sizes and the pointer position of mouse events.
using Twips = float;

} // namespace moxtrel
