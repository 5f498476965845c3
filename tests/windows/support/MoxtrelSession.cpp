/*
 * Runs a copy of the program and its library from a scratch folder, finds its window and closes
 * it. WaitForWindow has to find the window before Close can do anything, since both work on the
 * same stored handle.
 */
#include "tests/windows/support/MoxtrelSession.h"

#include "tests/windows/support/HostPaths.h"
#include "tests/windows/support/ProcessWindows.h"

namespace moxtrel::testing {

namespace {

std::string FileNameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

MoxtrelSession::MoxtrelSession(const std::string& programPath, const std::string& libraryPath, const std::string& tag)
    : folder_(ScratchPath(tag))
{
    CreateDirectoryA(folder_.c_str(), nullptr); // an existing folder from an earlier run is reused
    const std::string program = folder_ + "\\" + FileNameOf(programPath);
    const std::string library = folder_ + "\\" + FileNameOf(libraryPath);
    // Both copies must succeed before anything is started; the second is not tried when the first
    // fails.
    if (!CopyFileA(programPath.c_str(), program.c_str(), FALSE) || !CopyFileA(libraryPath.c_str(), library.c_str(), FALSE))
        return;
    process_ = ChildProcess(program, {});
}

MoxtrelSession::~MoxtrelSession()
{
    // A test that failed half-way must not leave the program running into the next one.
    process_.Kill();
}

HWND MoxtrelSession::WaitForWindow(DWORD limitMilliseconds)
{
    // Once found, the handle is kept, and later calls return it without waiting.
    if (!window_ && process_.Started())
        window_ = WaitForVisibleWindow(process_.Id(), kMoxtrelCaption, limitMilliseconds);
    return window_;
}

bool MoxtrelSession::Close(DWORD limitMilliseconds)
{
    if (!window_)
        return false;
    // Posted, not sent, so that the limit below governs the whole wait.
    PostMessageA(window_, WM_CLOSE, 0, 0);
    return process_.WaitForExit(limitMilliseconds);
}

} // namespace moxtrel::testing
