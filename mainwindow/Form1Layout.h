#pragma once

#include "mainwindow/Form1Controls.h"
#include "mainwindow/WindowTexts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace moxtrel {

// The main window's fixed look: sizes, texts, colours, the visible controls and the lines
// of its drawn frame. Every length is in twips.

constexpr Twips kNarrowWidth = 2895; // console panel closed
constexpr Twips kWideWidth = 6750;   // console panel open
constexpr Twips kForm1Height = 1905; // the same in both widths

constexpr Colour kNormalColour = 0x00FF8080;    // text of every control, every line
constexpr Colour kHighlightColour = 0x00FFC0C0; // a clickable label under the pointer
// The command line's text while its command waits to be typed.
constexpr Colour kWaitingCommandColour = 0x00808080;
constexpr Colour kBlack = 0x00000000; // window and box backgrounds

constexpr char kFontName[] = "Tahoma";
constexpr float kFontSize = 8.25f;

constexpr char kHelpText[] = "Use %n for the other persons name and %s for your own name.";
constexpr char kHelpTitle[] = "Commands";
constexpr unsigned kHelpStyle = 64; // information icon, OK button alone

constexpr std::uint32_t kTrayCallbackMessage = 512; // the window's own mouse-move message
constexpr int kTrayLeftButtonUp = 514;
constexpr int kTrayRightButtonUp = 517;

constexpr char kConsoleNotFound[] = "Jedi Academy not found.";

// The tip said when a box is given a character the game cannot show (one the system's
// ANSI code page has no byte for): no box takes it.
constexpr char kRefusalTitle[] = "Moxtrel";
constexpr char kUnshowableEdit[] =
    "The game shows only the characters of this computer's code page. That character was not taken.";

// The message box said of a command the game did not take.
constexpr char kCommandNoticeTitle[] = "Moxtrel";
constexpr char kCommandNoGame[] =
    "The game is not running, so this command was not sent. The command line keeps it for you to send again.";
constexpr char kCommandNotTaken[] = "The game did not answer in time, so this command was not sent. "
                                    "The command line keeps it for you to send again.";
constexpr unsigned kCommandNoticeStyle = 48; // exclamation icon, OK button alone

enum class ControlKind {
    Label,       // transparent background
    TextBox,     // one line
    ConsoleView, // multi-line, both scroll bars, read-only for the user
    ListBox,     // filled with the rule labels, in rule order
    CheckBox,
};

struct ControlRow {
    Form1Control id;
    const char* name; // for messages about the control
    ControlKind kind;
    const char* text; // at start
    Twips left, top, width, height;
    float fontSize;
};

inline constexpr std::array<ControlRow, 13> kForm1Controls{{
    {Form1Control::TitleStrip, "TitleStrip", ControlKind::Label, "Moxtrel - JK3/JA - Qyx", 200, 30, 1815, 255,
        kFontSize},
    {Form1Control::HelpLabel, "HelpLabel", ControlKind::Label, "?", 2260, 30, 135, 255, kFontSize},
    // Starts above the window's top edge; its larger underscore shows inside the title strip.
    {Form1Control::TrayLabel, "TrayLabel", ControlKind::Label, "_", 2470, -50, 135, 255, 9.75f},
    {Form1Control::ExitLabel, "ExitLabel", ControlKind::Label, "X", 2730, 30, 135, 255, kFontSize},
    {Form1Control::RuleList, "RuleList", ControlKind::ListBox, "", 120, 360, 1740, 1005, kFontSize},
    {Form1Control::UserName, "UserName", ControlKind::TextBox, "Padawan", 1940, 360, 810, 285, kFontSize},
    {Form1Control::ConsoleLabel, "ConsoleLabel", ControlKind::Label, "Console", 2070, 765, 735, 255, kFontSize},
    {Form1Control::EnableBox, "EnableBox", ControlKind::CheckBox, "Enable", 1960, 1130, 780, 195, kFontSize},
    {Form1Control::TemplateBox, "TemplateBox", ControlKind::TextBox, "", 120, 1490, 2655, 270, kFontSize},
    // The console panel: right of the narrow width, seen only while the panel is open.
    {Form1Control::ConsoleView, "ConsoleView", ControlKind::ConsoleView, "", 3000, 170, 3615, 1185, kFontSize},
    {Form1Control::ClosePanelLabel, "ClosePanelLabel", ControlKind::Label, "Close", 3100, 1520, 375, 255, kFontSize},
    {Form1Control::CommandLine, "CommandLine", ControlKind::TextBox, "", 3720, 1490, 2190, 270, kFontSize},
    {Form1Control::SendLabel, "SendLabel", ControlKind::Label, "Send", 6130, 1515, 375, 210, kFontSize},
}};

// The title strip's row, the table's first.
inline constexpr const ControlRow& kTitleStripRow = kForm1Controls[0];
static_assert(kTitleStripRow.id == Form1Control::TitleStrip);

// Which lines are shown only while the console panel is open.
enum class LineShown { Always, PanelBottomEdge, PanelTopEdge };

// A one-pixel line in the normal colour, from (x1, y1) to (x2, y2).
struct LineRow {
    Twips x1, y1, x2, y2;
    LineShown shown;
};

namespace layout_detail {
// The four sides of a rectangle: top, bottom, left, right.
constexpr std::array<LineRow, 4> Box(Twips left, Twips right, Twips top, Twips bottom)
{
    return {{
        {left, top, right, top, LineShown::Always},
        {left, bottom, right, bottom, LineShown::Always},
        {left, top, left, bottom, LineShown::Always},
        {right, top, right, bottom, LineShown::Always},
    }};
}

template <std::size_t N>
constexpr std::array<LineRow, N> Join(std::initializer_list<LineRow> head,
    std::initializer_list<std::array<LineRow, 4>> boxes, std::initializer_list<LineRow> tail)
{
    std::array<LineRow, N> lines{};
    std::size_t n = 0;
    for (const LineRow& line : head)
        lines[n++] = line;
    for (const auto& box : boxes)
        for (const LineRow& line : box)
            lines[n++] = line;
    for (const LineRow& line : tail)
        lines[n++] = line;
    return lines;
}
} // namespace layout_detail

constexpr Twips kWideRightEdge = 6720;

inline constexpr std::array<LineRow, 47> kForm1Lines = layout_detail::Join<47>(
    {
        // frame of the narrow window, its sides meeting at the corners at every scale; with
        // the panel open the right edge divides the two areas
        {10, 15, 2860, 15, LineShown::Always},
        {10, 1880, 2860, 1880, LineShown::Always},
        {10, 15, 10, 1880, LineShown::Always},
        {2860, 15, 2860, 1880, LineShown::Always},
        // title strip and its separators before "?", "_" and "X"
        {10, 240, 2860, 240, LineShown::Always},
        {2160, 15, 2160, 240, LineShown::Always},
        {2400, 15, 2400, 240, LineShown::Always},
        {2640, 15, 2640, 240, LineShown::Always},
    },
    {
        layout_detail::Box(105, 1860, 340, 1365),   // RuleList
        layout_detail::Box(1920, 2775, 345, 645),   // UserName
        layout_detail::Box(1920, 2775, 740, 990),   // "Console"
        layout_detail::Box(1920, 2775, 1080, 1365), // EnableBox
        layout_detail::Box(110, 2780, 1470, 1770),  // TemplateBox
        layout_detail::Box(2980, 6615, 150, 1365),  // ConsoleView
        layout_detail::Box(2980, 3600, 1470, 1770), // "Close"
        layout_detail::Box(3700, 5910, 1470, 1770), // CommandLine
        layout_detail::Box(6000, 6600, 1470, 1770), // "Send"
    },
    {
        // frame of the wide window, continuing the narrow one's top and bottom: its right
        // edge is always there, outside the narrow width
        {kWideRightEdge, 15, kWideRightEdge, 1880, LineShown::Always},
        {2860, 1880, kWideRightEdge, 1880, LineShown::PanelBottomEdge},
        {2860, 15, kWideRightEdge, 15, LineShown::PanelTopEdge},
    });

} // namespace moxtrel
