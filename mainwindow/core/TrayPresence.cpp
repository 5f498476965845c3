#include "mainwindow/core/TrayPresence.h"

#include "mainwindow/core/Form1Layout.h"

namespace moxtrel {

void TrayPresence::PrepareIcon(Form1View& view, const std::string& tip)
{
    view.Show();
    view.Refresh();
    FillTrayIcon(icon_, view.WindowHandle(), view.IconHandle(), kTrayCallbackMessage, tip);
}

void TrayPresence::Enter(Form1View& view)
{
    view.Hide();
    view.NotifyIcon(TrayCommand::Add, icon_);
    inTray_ = true;
}

void TrayPresence::Leave(Form1View& view)
{
    view.RestoreNormal();
    view.SetForegroundWindow();
    view.Show();
    view.NotifyIcon(TrayCommand::Delete, icon_);
    inTray_ = false;
}

void TrayPresence::UpdateTip(Form1View& view, const std::string& tip)
{
    if (!inTray_)
        return;
    icon_.szTip = TrayTipField(tip);
    view.NotifyIcon(TrayCommand::Modify, icon_);
}

void TrayPresence::TaskbarCreated(Form1View& view, bool windowShown)
{
    // No field says whether the icon is shown; a hidden window has one, since only "_"
    // hides it. A record never filled ("_" not used yet) has no icon to bring back.
    if (windowShown || icon_.cbSize == 0)
        return;
    view.NotifyIcon(TrayCommand::Add, icon_);
}

} // namespace moxtrel
