#include "mainwindow/win32/ScopewellClassSource.h"

#include "ChatScan/win32/ScopewellIds.h"
#include "platform/win32/com/BstrText.h"

#include <string>

namespace moxtrel::win32 {

namespace {

constexpr char kLibraryName[] = "Scopewell.dll";

using GetClassObjectFunction = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);

std::string ProgramFolder()
{
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return {};
    std::string folder(path, length);
    const std::size_t slash = folder.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
}

} // namespace

HRESULT ScopewellClassSource::CreateChatScan(ComPtr<IUnknown>& control)
{
    if (!factory_) {
        CLSID clsid{};
        HRESULT hr = CLSIDFromProgID(com::BstrFromAnsi(scopewell::kProgId).get(), &clsid);
        if (SUCCEEDED(hr))
            hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, control.put_void());
        if (hr != REGDB_E_CLASSNOTREG && hr != CO_E_CLASSSTRING)
            return hr;
        hr = LoadLibraryBesideProgram();
        if (FAILED(hr))
            return hr;
    }
    return factory_->CreateInstance(nullptr, IID_IUnknown, control.put_void());
}

HRESULT ScopewellClassSource::LoadLibraryBesideProgram()
{
    const std::string folder = ProgramFolder();
    if (folder.empty())
        return HRESULT_FROM_WIN32(ERROR_FILENAME_EXCED_RANGE);
    ScopedModule library(LoadLibraryA((folder + kLibraryName).c_str()));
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
    library_ = std::move(library);
    factory_ = std::move(factory);
    return S_OK;
}

} // namespace moxtrel::win32
