/*
 * Tab only asks the view to move the focus and leaves focus_ to Changed, whereas LeaveConsolePanel
 * sets focus_ itself before asking.
 */
#include "mainwindow/core/KeyboardFocus.h"

#include "mainwindow/core/Form1TabOrder.h"

namespace moxtrel {

KeyboardFocus::KeyboardFocus(Form1View& view)
    : view_(view)
{
}

void KeyboardFocus::Tab(Form1Control from, bool backwards, bool panelOpen)
{
    view_.SetFocus(NextTabStop(from, backwards, panelOpen));
}

void KeyboardFocus::LeaveConsolePanel()
{
    if (!IsInConsolePanel(focus_))
        return;
    focus_ = Form1Control::AnswerList;
    view_.SetFocus(focus_);
}

} // namespace moxtrel
