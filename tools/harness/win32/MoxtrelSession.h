#pragma once

// Moxtrel.exe run as a user runs it: copied with Scopewell.dll into a folder of its own
// (the program loads the library from its own folder when the class is not registered),
// started, and waited for until its window is shown.

#include "mainwindow/WindowTexts.h"
#include "tools/harness/win32/ChildProcess.h"

#include <windows.h>

#include <string>

namespace moxtrel::testsupport {

class MoxtrelSession {
public:
    // Copies the two files into <temp>\moxtrel-<pid>-<tag>\ and starts the program there.
    // The tag is UTF-8 and may name the folder outside the ANSI code page; an empty
    // `libraryPath` leaves the program without its library.
    MoxtrelSession(const std::string& programPath, const std::string& libraryPath, const std::string& tag);
    ~MoxtrelSession();
    MoxtrelSession(const MoxtrelSession&) = delete;
    MoxtrelSession& operator=(const MoxtrelSession&) = delete;

    // The shown main window, waited for at most `limitMilliseconds`; null when it never came.
    HWND WaitForWindow(DWORD limitMilliseconds = 30000);
    HWND Window() const { return window_; }
    ChildProcess& Process() { return process_; }
    // The folder in the ANSI code page, and as it really is.
    const std::string& Folder() const { return folder_; }
    const std::wstring& WideFolder() const { return wideFolder_; }

    // The orderly exit a user takes: WM_CLOSE to the window, then wait for the process.
    bool Close(DWORD limitMilliseconds = 10000);

private:
    std::wstring wideFolder_;
    std::string folder_;
    ChildProcess process_;
    HWND window_ = nullptr;
};

} // namespace moxtrel::testsupport
