#pragma once

#include <windows.h>
#include <unknwn.h>

namespace moxtrel::scopewell {

// One reading of the game console by the controls' shared tick, as an in-process host sees
// it: valid only during the call that hands it over.
struct ConsoleTickReading {
    BOOL answered;    // FALSE: the console did not answer in time, and nothing else holds
    UINT_PTR window;  // the console's window; 0 when there is none
    UINT_PTR pane;    // its output pane; 0 when there is none
    ULONG length;     // the pane's length in characters
    const char* text; // its whole text in the ANSI code page, when this tick read it; else null
    ULONG textBytes;
};

// What an in-process host implements to hear of its thread's tick: the line each control's
// event is about, and the console as read for the controls, after the new lines of that
// reading reached every control's event.
struct IChatScanTickWatcher {
    // Whether the tick is to read the whole text every time, not only when it changed.
    virtual BOOL STDMETHODCALLTYPE WantsEveryText() = 0;
    virtual void STDMETHODCALLTYPE TickRead(const ConsoleTickReading* reading) = 0;
    // The line, numbered from 1 in the order the console printed it, that the controls'
    // events are about from now on: told before each control is handed a line, and again
    // when a tick inside an event's handler returns to that event.
    virtual void STDMETHODCALLTYPE LineInHand(ULONGLONG line) = 0;

protected:
    ~IChatScanTickWatcher() = default;
};

// Offered by the control (IID kIidTickSource) to a host in its own process: the watcher of
// the tick the control's thread shares, one per thread; null ends the watch. The watcher
// must outlive the watch. Not in the type library: it carries no automation types.
struct IChatScanTickSource : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE WatchTick(IChatScanTickWatcher* watcher) = 0;
};

} // namespace moxtrel::scopewell
