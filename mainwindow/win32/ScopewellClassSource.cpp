/*
 * Creates the control by one of two routes and remembers why each failed. CreateChatScan tries the
 * registered class first; if that fails, LoadLibraryBesideProgram fetches a class factory straight
 * from the library file. Once factory_ is set, later calls go directly to it and no longer try the
 * registration. FailureReport builds its text from the errors and the path left by the last
 * attempts, so it is meaningful only after a failed call.
 */
#include "mainwindow/win32/ScopewellClassSource.h"

#include "ChatScan/win32/ScopewellIds.h"
#include "platform/win32/ErrorText.h"
#include "platform/win32/com/BstrText.h"

#include <vector>

namespace moxtrel::win32 {

namespace {

constexpr wchar_t kLibraryName[] = L"Scopewell.dll";

using GetClassObjectFunction = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);

// The program's folder with its final backslash, asked for in wide characters: a folder
// named outside the ANSI code page would come back with "?" in place of those characters.
std::wstring ProgramFolder()
{
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        // A result equal to the buffer size means the path was cut, so only a smaller one is
        // accepted. With 260 characters of room a 300-character path returns 260, the buffer grows
        // to 520, and the next round returns 300.
        if (length < path.size()) {
            std::wstring folder(path.data(), length);
            const std::size_t slash = folder.find_last_of(L"\\/");
            return slash == std::wstring::npos ? std::wstring() : folder.substr(0, slash + 1);
        }
        path.resize(path.size() * 2); // cut short: a long path, try a larger buffer
    }
}

} // namespace

HRESULT ScopewellClassSource::CreateChatScan(ComPtr<IUnknown>& control)
{
    if (!factory_) {
        CLSID clsid{};
        HRESULT hr = CLSIDFromProgID(com::BstrFromAnsi(scopewell::kProgId).get(), &clsid);
        if (SUCCEEDED(hr))
            hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, control.put_void());
        if (SUCCEEDED(hr))
            return hr;
        // Holds the failure of whichever step stopped the registered route: the ProgID lookup or
        // the creation itself.
        registeredError_ = hr;
        hr = LoadLibraryBesideProgram();
        if (FAILED(hr))
            return hr;
    }
    const HRESULT hr = factory_->CreateInstance(nullptr, IID_IUnknown, control.put_void());
    // The library loaded but its factory gave no object; the error is stored so that the report
    // does not show the S_OK left from loading.
    if (FAILED(hr))
        libraryError_ = hr;
    return hr;
}

HRESULT ScopewellClassSource::LoadLibraryBesideProgram()
{
    const std::wstring folder = ProgramFolder();
    libraryPath_ = folder + kLibraryName;
    // The lambda lets each early return end in the same assignment, so libraryError_ records the
    // outcome of every step, success included.
    libraryError_ = [&]() -> HRESULT {
        if (folder.empty())
            return HRESULT_FROM_WIN32(GetLastError());
        // Its own dependencies are looked for beside it first, as for a registered server.
        ScopedModule library(LoadLibraryExW(libraryPath_.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
        if (!library)
            return HRESULT_FROM_WIN32(GetLastError());
        const FARPROC entry = GetProcAddress(library.get(), "DllGetClassObject");
        if (!entry)
            return HRESULT_FROM_WIN32(GetLastError());
        const auto getClassObject = reinterpret_cast<GetClassObjectFunction>(reinterpret_cast<void*>(entry));
        ComPtr<IClassFactory> factory;
        const HRESULT hr = getClassObject(scopewell::kClsidChatScan, IID_IClassFactory, factory.put_void());
        if (FAILED(hr))
            return hr;
        // The members are filled only once everything has succeeded. On an earlier return the
        // local factory is released before the local library is freed, because locals are
        // destroyed in reverse order.
        library_ = std::move(library);
        factory_ = std::move(factory);
        return S_OK;
    }();
    return libraryError_;
}

std::wstring ScopewellClassSource::FailureReport() const
{
    std::wstring report = L"Moxtrel cannot start: its ChatScan control, which watches the game's console, could "
                          L"not be created, so nothing would be answered.\n\n";
    report += L"Scopewell.ChatScan as registered: " + PlatformErrorText(registeredError_) + L"\n\n";
    // The path is still empty if the second route was never tried; the bare file name then stands
    // in for it.
    const std::wstring library = libraryPath_.empty() ? std::wstring(kLibraryName) : libraryPath_;
    report += library + L":\n" + PlatformErrorText(libraryError_, library) + L"\n\n";
    report += L"Keep Scopewell.dll in the folder of Moxtrel.exe, or register it again with regsvr32.";
    return report;
}

} // namespace moxtrel::win32
