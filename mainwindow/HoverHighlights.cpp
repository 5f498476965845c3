#include "mainwindow/HoverHighlights.h"

#include "mainwindow/Form1Layout.h"

#include <algorithm>
#include <array>

namespace moxtrel {

namespace {

constexpr std::array<Form1Control, 7> kHighlightable{Form1Control::ExitLabel, Form1Control::TrayLabel,
    Form1Control::HelpLabel, Form1Control::ConsoleLabel, Form1Control::SendLabel, Form1Control::ClosePanelLabel,
    Form1Control::EnableBox};

// The labels a move over the background resets, in this order; ConsoleLabel and EnableBox follow.
constexpr std::array<Form1Control, 5> kResetFirst{Form1Control::TrayLabel, Form1Control::HelpLabel,
    Form1Control::ClosePanelLabel, Form1Control::SendLabel, Form1Control::ExitLabel};

} // namespace

void HighlightUnderPointer(HighlightView& view, Form1Control control)
{
    if (std::find(kHighlightable.begin(), kHighlightable.end(), control) != kHighlightable.end())
        view.SetTextColour(control, kHighlightColour);
}

void ResetHighlights(HighlightView& view)
{
    for (Form1Control label : kResetFirst)
        view.SetTextColour(label, kNormalColour);
    // While the panel is open "Console" stays lit, but only at exactly the wide width.
    view.SetTextColour(Form1Control::ConsoleLabel, view.Width() == kWideWidth ? kHighlightColour : kNormalColour);
    view.SetTextColour(Form1Control::EnableBox, kNormalColour);
}

} // namespace moxtrel
