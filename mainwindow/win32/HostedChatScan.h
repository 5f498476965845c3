#pragma once

#include "ChatScan/win32/ChatScanTickSource.h"
#include "mainwindow/win32/ChatScanEventSink.h"
#include "mainwindow/win32/ScopewellClassSource.h"
#include "platform/win32/ScopedWin.h"

#include <ocidl.h>
#include <oleidl.h>

namespace moxtrel::win32 {

// One ChatScan control hosted in the main window: created, given its site, activated in
// place at its rectangle and connected to its event sink. Ending it disconnects the sink
// and closes the control.
class HostedChatScan {
public:
    HostedChatScan() = default;
    ~HostedChatScan();
    HostedChatScan(const HostedChatScan&) = delete;
    HostedChatScan& operator=(const HostedChatScan&) = delete;

    HRESULT Create(ScopewellClassSource& source, HWND parent, const RECT& position, ChatScanEventSink::Handler handler);
    // The watcher of the tick the controls of this thread share, until this control ends;
    // fails with a control that offers no such watch.
    HRESULT WatchTick(scopewell::IChatScanTickWatcher* watcher);

private:
    ComPtr<IOleObject> object_;
    ComPtr<scopewell::IChatScanTickSource> tickSource_; // while it is watched
    ComPtr<IConnectionPoint> events_;
    DWORD cookie_ = 0;
};

} // namespace moxtrel::win32
