#pragma once

#include "mainwindow/TrayView.h"
#include "mainwindow/TrayIcon.h"

#include <string>

namespace moxtrel {

// The window's stay in the notification area: the icon's record, filled when the window
// first goes there, and whether it is there now.
class TrayPresence {
public:
    // Shows and repaints the window and fills the record: the first half of going to
    // the tray, before the focus leaves what will be hidden.
    void PrepareIcon(TrayView& view, const std::string& tip);
    // Hides the window and adds the icon.
    void Enter(TrayView& view);
    // The window shown in front, normal, and the icon removed.
    void Leave(TrayView& view);
    // The taskbar was made anew: a hidden window's icon is added again.
    void TaskbarCreated(TrayView& view, bool windowShown);
    // The tip says something new: the icon shown takes it at once; otherwise the next
    // stay in the tray fills it in.
    void UpdateTip(TrayView& view, const std::string& tip);
    // Deleting an icon that is not shown (never sent, or already restored) is harmless.
    void RemoveIcon(TrayView& view) { view.NotifyIcon(TrayCommand::Delete, icon_); }

    bool InTray() const { return inTray_; }

private:
    TrayIcon icon_;
    bool inTray_ = false;
};

} // namespace moxtrel
