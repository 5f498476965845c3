#include "mainwindow/win32/Form1Window.h"

#include <windows.h>
#include <ole2.h>

namespace {

// OLE for the hosted controls, from before the window is made until after it is gone.
class OleSession {
public:
    OleSession() : ready_(SUCCEEDED(OleInitialize(nullptr))) {}
    ~OleSession()
    {
        if (ready_)
            OleUninitialize();
    }
    OleSession(const OleSession&) = delete;
    OleSession& operator=(const OleSession&) = delete;
    bool ready() const { return ready_; }

private:
    bool ready_;
};

int RunMessageLoop()
{
    MSG message;
    // Unicode messages, so that a character typed into a box arrives as itself.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    OleSession ole;
    if (!ole.ready())
        return 1;
    moxtrel::win32::Form1Window form1(instance);
    if (!form1.Start())
        return 1;
    return RunMessageLoop();
}
