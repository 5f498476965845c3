#include "mainwindow/win32/Form1Window.h"
#include "mainwindow/win32/SingleCopy.h"
#include "platform/win32/ScopedWin.h"

#include <windows.h>

namespace {

constexpr int kExitStartFailed = 1;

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
    using namespace moxtrel::win32;
    const SingleCopy copy;
    if (!copy.IsFirst()) {
        // A second start only brings the running copy forward; it touches neither the
        // settings nor the game's console.
        ShowFirstCopy();
        return 0;
    }
    // OLE for the hosted controls, from before the window is made until after it is gone.
    const ScopedOleInitialize ole;
    if (!ole.ready())
        return kExitStartFailed;
    Form1Window form1(instance);
    if (!form1.Start())
        return kExitStartFailed; // the window has told the user why, where there was anything to tell
    return RunMessageLoop();
}
