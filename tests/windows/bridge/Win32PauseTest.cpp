/*
 * Checks that Pause keeps the thread's messages moving while it waits, leaves a quit request for
 * the caller, and rests on a clock that does not run backwards.
 */
#include "consolebridge/Pause.h"
#include "platform/win32/Win32EventPump.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace moxtrel::win32 {
namespace {

int g_ticks = 0;

// A timer without a window is called only when its message is dispatched, so the count shows that
// the pause pumps messages.
void CALLBACK CountTick(HWND, UINT, UINT_PTR, DWORD)
{
    ++g_ticks;
}

TEST(Win32Pause, TimersAndPostedMessagesRunInsideTheWait)
{
    Win32EventPump pump;
    g_ticks = 0;
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, CountTick);
    ASSERT_NE(timer, 0u);
    const double before = pump.Seconds();
    Pause(pump, 1);
    const double waited = pump.Seconds() - before;
    KillTimer(nullptr, timer);

    // The start is rounded to a whole second, so a pause of 1 never ends before half a second.
    EXPECT_GE(waited, 0.5);
    // Half a second has room for about five ticks; three allows for late ones.
    EXPECT_GE(g_ticks, 3);
}

TEST(Win32Pause, AQuitRequestSurvivesThePause)
{
    Win32EventPump pump;
    PostQuitMessage(7);
    Pause(pump, 1);
    MSG message;
    ASSERT_TRUE(PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 7u);
}

TEST(Win32Pause, TheClockNeverGoesBack)
{
    Win32EventPump pump;
    double last = pump.Seconds();
    for (int i = 0; i < 1000; ++i) {
        const double now = pump.Seconds();
        ASSERT_GE(now, last);
        last = now;
    }
}

} // namespace
} // namespace moxtrel::win32
