#include "platform/win32/RegistrySettingsStore.h"

#include "platform/win32/ScopedWin.h"

#include <vector>

namespace moxtrel::win32 {

std::string RegistrySettingsStore::KeyPath(const std::string& application, const std::string& section)
{
    return "Software\\" + application + "\\" + section;
}

std::string RegistrySettingsStore::ReadSetting(
    const std::string& application, const std::string& section, const std::string& key)
{
    ScopedRegKey opened;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, KeyPath(application, section).c_str(), 0, KEY_QUERY_VALUE, opened.put()) !=
        ERROR_SUCCESS)
        return {};

    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExA(opened.get(), key.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ)
        return {};
    std::vector<char> data(size + 1, '\0');
    if (RegQueryValueExA(opened.get(), key.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size) !=
        ERROR_SUCCESS)
        return {};
    // A string value is stored with its terminator; one written without it has none.
    std::string value(data.data(), size);
    if (!value.empty() && value.back() == '\0')
        value.pop_back();
    return value;
}

void RegistrySettingsStore::WriteSetting(
    const std::string& application, const std::string& section, const std::string& key, const std::string& value)
{
    ScopedRegKey created;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, KeyPath(application, section).c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
            created.put(), nullptr) != ERROR_SUCCESS)
        return; // nothing reports a failed write
    // The result is not examined: the program ends after a save in any case.
    RegSetValueExA(created.get(), key.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
        static_cast<DWORD>(value.size() + 1));
}

} // namespace moxtrel::win32
