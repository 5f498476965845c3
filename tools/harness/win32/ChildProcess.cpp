/*
 * Starts a program and keeps its process handle, on which the waits, the exit code and the kill
 * all rest. A failed start leaves that handle empty, which reads as a process that is not running.
 */
#include "tools/harness/win32/ChildProcess.h"

#include "tools/harness/win32/HostPaths.h"

namespace moxtrel::testsupport {

ChildProcess::ChildProcess(const std::string& program, const std::string& arguments)
    : ChildProcess(WideFromAnsi(program), WideFromAnsi(arguments))
{
}

ChildProcess::ChildProcess(const std::wstring& program, const std::wstring& arguments)
{
    // With no separate application name, the program is taken from the command line, and the
    // quotes keep a path with spaces whole.
    std::wstring commandLine = L"\"" + program + L"\"";
    if (!arguments.empty())
        commandLine += L" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
        return;
    CloseHandle(info.hThread); // only the process is waited for
    handle_.reset(info.hProcess);
    id_ = info.dwProcessId;
}

bool ChildProcess::IsRunning() const
{
    return handle_ && WaitForSingleObject(handle_.get(), 0) == WAIT_TIMEOUT;
}

bool ChildProcess::WaitForExit(DWORD limitMilliseconds) const
{
    return !handle_ || WaitForSingleObject(handle_.get(), limitMilliseconds) == WAIT_OBJECT_0;
}

DWORD ChildProcess::ExitCode() const
{
    // Also the answer when nothing was started, not only while the process runs.
    DWORD code = STILL_ACTIVE;
    if (handle_)
        GetExitCodeProcess(handle_.get(), &code);
    return code;
}

void ChildProcess::Kill()
{
    if (!IsRunning())
        return;
    TerminateProcess(handle_.get(), 1);
    // TerminateProcess returns before the process is gone, hence the wait.
    WaitForSingleObject(handle_.get(), INFINITE);
}

} // namespace moxtrel::testsupport
