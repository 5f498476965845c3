#include "ChatScan/win32/ChatScanWindow.h"

#include "ChatScan/win32/ChatScanPainter.h"
#include "platform/win32/com/ComModule.h"

namespace moxtrel::scopewell {

bool ChatScanWindow::Create(HWND parent, const RECT& position)
{
    if (window_)
        return true;
    if (!RegisterWindowClass(win32::com::ThisModule(), kClassName))
        return false;
    HWND window = CreateWindowExA(0, kClassName, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, position.left,
        position.top, position.right - position.left, position.bottom - position.top, parent, nullptr,
        win32::com::ThisModule(), this);
    window_.reset(window);
    return window != nullptr;
}

void ChatScanWindow::UnregisterWindowClass()
{
    UnregisterClassA(kClassName, win32::com::ThisModule());
}

LRESULT ChatScanWindow::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        return 1; // the paint covers every pixel
    case WM_PAINT:
        OnPaint(window);
        return 0;
    case WM_PRINTCLIENT:
        OnPrintClient(window, reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_NCDESTROY:
        OnNcDestroy();
        break;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void ChatScanWindow::OnPaint(HWND window)
{
    win32::PaintScope paint(window);
    OnPrintClient(window, paint.dc());
}

void ChatScanWindow::OnPrintClient(HWND window, HDC dc)
{
    RECT client{};
    GetClientRect(window, &client);
    PaintChatScan(dc, client, image_);
}

void ChatScanWindow::OnNcDestroy()
{
    // The container may destroy its window, and ours with it, before deactivating us.
    window_.release();
}

} // namespace moxtrel::scopewell
