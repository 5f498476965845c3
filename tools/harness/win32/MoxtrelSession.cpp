#include "tools/harness/win32/MoxtrelSession.h"

#include "tools/harness/win32/HostPaths.h"
#include "tools/harness/win32/ProcessWindows.h"

namespace moxtrel::testsupport {

namespace {

std::string FileNameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Copies the file into the folder under its own name; false when it could not.
bool CopyInto(const std::string& path, const std::wstring& folder)
{
    const std::wstring copy = folder + L"\\" + WideFromAnsi(FileNameOf(path));
    return CopyFileW(WideFromAnsi(path).c_str(), copy.c_str(), FALSE) != FALSE;
}

} // namespace

MoxtrelSession::MoxtrelSession(const std::string& programPath, const std::string& libraryPath, const std::string& tag)
    : wideFolder_(WideFromAnsi(ScratchPath(std::string())) + WideFromUtf8(tag))
    , folder_(AnsiFromWide(wideFolder_))
{
    CreateDirectoryW(wideFolder_.c_str(), nullptr); // an existing folder from an earlier run is reused
    if (!CopyInto(programPath, wideFolder_) || (!libraryPath.empty() && !CopyInto(libraryPath, wideFolder_)))
        return;
    process_ = ChildProcess(wideFolder_ + L"\\" + WideFromAnsi(FileNameOf(programPath)), std::wstring());
}

MoxtrelSession::~MoxtrelSession()
{
    // A test that failed half-way must not leave the program running into the next one.
    process_.Kill();
}

HWND MoxtrelSession::WaitForWindow(DWORD limitMilliseconds)
{
    if (!window_ && process_.Started())
        window_ = WaitForVisibleWindow(process_.Id(), kForm1Caption, limitMilliseconds);
    return window_;
}

bool MoxtrelSession::Close(DWORD limitMilliseconds)
{
    if (!window_)
        return false;
    PostMessageA(window_, WM_CLOSE, 0, 0);
    return process_.WaitForExit(limitMilliseconds);
}

} // namespace moxtrel::testsupport
