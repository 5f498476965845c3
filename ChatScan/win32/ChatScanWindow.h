#pragma once

#include "platform/win32/ScopedWin.h"
#include "platform/win32/WindowBinding.h"

namespace moxtrel::scopewell {

// The control's child window in its container while it is active in place: it shows the
// control's parts and nothing else.
class ChatScanWindow : private win32::BoundWindow<ChatScanWindow> {
public:
    static constexpr char kClassName[] = "ScopewellChatScan";

    explicit ChatScanWindow(HBITMAP image)
        : image_(image)
    {
    }
    ChatScanWindow(const ChatScanWindow&) = delete;
    ChatScanWindow& operator=(const ChatScanWindow&) = delete;

    bool Create(HWND parent, const RECT& position);
    void Destroy() { window_.reset(); }
    HWND get() const { return window_.get(); }

    static void UnregisterWindowClass();

private:
    friend class win32::BoundWindow<ChatScanWindow>;
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void OnPaint(HWND window);
    void OnPrintClient(HWND window, HDC dc);
    void OnNcDestroy();

    HBITMAP image_;
    win32::ScopedWindow window_;
};

} // namespace moxtrel::scopewell
