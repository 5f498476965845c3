#include "platform/win32/Win32Clock.h"

#include <windows.h>

namespace moxtrel::win32 {

Win32Clock::Win32Clock()
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency); // cannot fail on any system that runs Windows XP or later
    ticksPerSecond_ = static_cast<double>(frequency.QuadPart);
}

double Win32Clock::Seconds()
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / ticksPerSecond_;
}

} // namespace moxtrel::win32
