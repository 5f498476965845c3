#include "mainwindow/KeyboardFocus.h"

#include "mainwindow/Form1TabOrder.h"

namespace moxtrel {

namespace {

// The boxes whose whole text Tab selects as it enters them, as a dialog does: what the
// player types next replaces it.
constexpr TextBoxControlRow kSelectedByTab[] = {
    {Form1TextBox::UserName, Form1Control::UserName},
    {Form1TextBox::TemplateBox, Form1Control::TemplateBox},
};

} // namespace

KeyboardFocus::KeyboardFocus(KeyboardFocusView& view)
    : view_(view)
{
}

void KeyboardFocus::Tab(Form1Control from, bool backwards, bool panelOpen)
{
    const Form1Control next = NextTabStop(from, backwards, panelOpen);
    view_.SetFocus(next);
    for (const TextBoxControlRow& row : kSelectedByTab) {
        if (row.control == next)
            view_.SelectAll(row.box);
    }
}

void KeyboardFocus::LeaveConsolePanel()
{
    if (!IsInConsolePanel(focus_))
        return;
    focus_ = Form1Control::RuleList;
    view_.SetFocus(focus_);
}

} // namespace moxtrel
