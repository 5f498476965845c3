#pragma once

#include "mainwindow/TrayIcon.h"

namespace moxtrel {

// What the stay in the notification area asks of the window: showing and hiding it, and
// the icon's calls to the shell.
class TrayView {
public:
    virtual ~TrayView() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Refresh() = 0;             // repaint at once
    virtual void RestoreNormal() = 0;       // window state normal
    virtual void SetForegroundWindow() = 0; // result not tested
    virtual NativeHandle WindowHandle() = 0;
    virtual NativeHandle IconHandle() = 0;
    // Shell_NotifyIconA with the record; the result is not tested.
    virtual void NotifyIcon(TrayCommand command, const TrayIcon& icon) = 0;
};

} // namespace moxtrel
