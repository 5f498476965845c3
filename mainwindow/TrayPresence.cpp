#include "mainwindow/TrayPresence.h"

#include "mainwindow/Form1Layout.h"

namespace moxtrel {

void TrayPresence::PrepareIcon(TrayView& view, const std::string& tip)
{
    view.Show();
    view.Refresh();
    FillTrayIcon(icon_, view.WindowHandle(), view.IconHandle(), kTrayCallbackMessage, tip);
}

void TrayPresence::Enter(TrayView& view)
{
    view.Hide();
    view.NotifyIcon(TrayCommand::Add, icon_);
    inTray_ = true;
}

void TrayPresence::Leave(TrayView& view)
{
    view.RestoreNormal();
    view.SetForegroundWindow();
    view.Show();
    view.NotifyIcon(TrayCommand::Delete, icon_);
    inTray_ = false;
}

void TrayPresence::UpdateTip(TrayView& view, const std::string& tip)
{
    if (!inTray_)
        return;
    icon_.tip = TrayTipField(tip);
    view.NotifyIcon(TrayCommand::Modify, icon_);
}

void TrayPresence::TaskbarCreated(TrayView& view, bool windowShown)
{
    // No field says whether the icon is shown; a hidden window has one, since only "_"
    // hides it. A record never filled ("_" not used yet) has no icon to bring back.
    if (windowShown || icon_.recordSize == 0)
        return;
    view.NotifyIcon(TrayCommand::Add, icon_);
}

} // namespace moxtrel
