#pragma once

#include "mainwindow/Form1Controls.h"
#include "mainwindow/Form1Layout.h"
#include "mainwindow/win32/TwipsScale.h"

#include <windows.h>

#include <array>
#include <cstddef>
#include <string>

namespace moxtrel::win32 {

constexpr std::size_t kForm1ControlCount = kForm1Controls.size();

inline std::size_t IndexOf(Form1Control control)
{
    return static_cast<std::size_t>(control);
}

// What the window draws itself beyond its fixed layout: the text colour of each control
// and whether the two panel lines show.
struct Form1Look {
    std::array<Colour, kForm1ControlCount> textColour{};
    std::array<std::string, kForm1ControlCount> labelText{}; // empty: the layout's text
    bool panelBottomEdgeShown = false;
    bool panelTopEdgeShown = false;
};

// The fonts of the drawn labels: the common one and TrayLabel's larger one.
struct Form1Fonts {
    HFONT normal = nullptr;
    HFONT large = nullptr;
};

// How a drawn label sets its text from its box's top left. Unclipped: Tahoma runs a few
// pixels wider than the narrow boxes of "Close" and "Send", which the frame lines around
// them leave room for.
constexpr UINT kLabelTextFormat = DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX | DT_NOCLIP;
// A text the program gave a label (the title with " (paused)") stays on its one line and
// in its box, cut at its end where it is too long, so that the name it starts with shows.
constexpr UINT kSetLabelTextFormat = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;

// The window's Tahoma at a size in points, for the screen the program runs on.
HFONT CreateForm1Font(float points);

// Where the dotted focus frame of a drawn label goes: round its text, clear of it, and
// inside the frame lines round the label, clear of them too.
RECT LabelFocusRect(HDC dc, const ControlRow& row, const TwipsScale& scale, const Form1Fonts& fonts);

// Draws the window's own surface: the black background, the frame lines and the
// windowless labels. The real child controls draw themselves.
void PaintForm1(HDC dc, const RECT& client, const TwipsScale& scale, const Form1Look& look, const Form1Fonts& fonts);

} // namespace moxtrel::win32
