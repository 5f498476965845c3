#include "mainwindow/Form1TabOrder.h"

#include "mainwindow/Form1Layout.h"

#include <cstddef>

namespace moxtrel {

namespace {

// The panel begins where the narrow window's frame ends.
constexpr Twips kPanelLeft = 2880;

// The drawn labels that act on Enter and Space as buttons do.
constexpr Form1Control kKeyboardLabels[] = {
    Form1Control::HelpLabel, Form1Control::TrayLabel, Form1Control::ConsoleLabel, Form1Control::ClosePanelLabel};

const ControlRow* RowOf(Form1Control control)
{
    for (const ControlRow& row : kForm1Controls) {
        if (row.id == control)
            return &row;
    }
    return nullptr;
}

} // namespace

bool IsInConsolePanel(Form1Control control)
{
    const ControlRow* row = RowOf(control);
    return row && row->left >= kPanelLeft;
}

bool IsKeyboardLabel(Form1Control control)
{
    for (Form1Control label : kKeyboardLabels) {
        if (label == control)
            return true;
    }
    return false;
}

bool IsTabStop(Form1Control control, bool panelOpen)
{
    const ControlRow* row = RowOf(control);
    const bool takesKeys = row && (row->kind != ControlKind::Label || IsKeyboardLabel(control));
    return takesKeys && (panelOpen || !IsInConsolePanel(control));
}

Form1Control NextTabStop(Form1Control from, bool backward, bool panelOpen)
{
    const std::size_t count = kForm1Controls.size();
    std::size_t at = 0;
    while (at < count && kForm1Controls[at].id != from)
        ++at;
    for (std::size_t step = 1; step <= count; ++step) {
        const std::size_t next = backward ? (at + count * 2 - step) % count : (at + step) % count;
        if (IsTabStop(kForm1Controls[next].id, panelOpen))
            return kForm1Controls[next].id;
    }
    return from;
}

} // namespace moxtrel
