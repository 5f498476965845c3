#pragma once

#include <cstdint>

namespace moxtrel {

// The visible controls of the main window, by their toolkit names.
enum class Form1Control {
    Label1,   // title, drag handle
    Label2,   // "X"
    Label3,   // "_"
    Label4,   // "?"
    Label5,   // "Console"
    Label6,   // "Send"
    Label7,   // "Close"
    List1,    // rule list
    UserName, // the user's player name
    Check1,   // "Enable"
    Text1,    // template editor
    Text3,    // console view
    Text4,    // command line
};

// The text boxes whose text the controller reads or writes.
enum class Form1TextBox { UserName, Text1, Text3, Text4 };

// The two line shapes that are shown only while the console panel is open.
enum class PanelLine { aLine, aLine2 };

// A Windows COLORREF, laid out 0x00BBGGRR.
using Colour = std::uint32_t;

// The window's unit of length for positions, sizes and the pointer position of mouse events.
using Twips = float;

} // namespace moxtrel
