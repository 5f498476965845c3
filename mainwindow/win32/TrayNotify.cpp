#include "mainwindow/win32/TrayNotify.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

namespace moxtrel::win32 {

NOTIFYICONDATAA ToNotifyIconData(const TrayIcon& icon)
{
    NOTIFYICONDATAA data;
    std::memset(&data, 0, sizeof data);
    data.cbSize = icon.recordSize == kTrayIconRecordSize ? static_cast<DWORD>(kNotifyRecordSize) : icon.recordSize;
    data.hWnd = reinterpret_cast<HWND>(icon.window);
    data.uID = icon.id;
    data.uFlags = icon.flags;
    data.uCallbackMessage = icon.callbackMessage;
    data.hIcon = reinterpret_cast<HICON>(icon.windowIcon);
    std::copy(icon.tip.begin(), icon.tip.end(), data.szTip);
    return data;
}

namespace {

void LogNotifyCall(TrayCommand command, const NOTIFYICONDATAA& data, BOOL answer)
{
    const char* path = std::getenv("MOXTREL_TRAY_LOG");
    if (!path || !*path)
        return;
    FILE* log = std::fopen(path, "ab");
    if (!log)
        return; // a test aid only: the program goes on without it
    const std::string tip(data.szTip, std::find(std::begin(data.szTip), std::end(data.szTip), '\0'));
    std::fprintf(log, "%s answer=%d size=%lu id=%u flags=%u callback=%u icon=%d tip=%s\n",
        command == TrayCommand::Add      ? "add"
        : command == TrayCommand::Modify ? "modify"
                                         : "delete",
        answer ? 1 : 0, static_cast<unsigned long>(data.cbSize), data.uID, data.uFlags, data.uCallbackMessage,
        data.hIcon ? 1 : 0, tip.c_str());
    std::fclose(log);
}

} // namespace

void NotifyTrayIcon(TrayCommand command, const TrayIcon& icon)
{
    NOTIFYICONDATAA data = ToNotifyIconData(icon);
    // The answer changes nothing: the window is already hidden, or the program is ending.
    const BOOL answer = Shell_NotifyIconA(static_cast<DWORD>(command), &data);
    LogNotifyCall(command, data, answer);
}

} // namespace moxtrel::win32
