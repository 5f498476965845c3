/*
 * Clears, writes, reads and probes the program's saved settings in the current user's registry.
 * Writing and reading go through the settings store, while the reset and the probe use the
 * registry directly.
 */
#include "tools/harness/win32/MoxtrelSettings.h"

#include "platform/win32/RegistrySettingsStore.h"
#include "platform/win32/ScopedWin.h"

#include <windows.h>

namespace moxtrel::testsupport {

namespace {

constexpr char kApplication[] = "moxtrel";
constexpr char kSection[] = "save";
constexpr char kApplicationKey[] = "Software\\moxtrel";

} // namespace

bool ResetMoxtrelSettings()
{
    const LSTATUS deleted = RegDeleteTreeA(HKEY_CURRENT_USER, kApplicationKey);
    // A key that was not there is as good as a deleted one.
    if (deleted != ERROR_SUCCESS && deleted != ERROR_FILE_NOT_FOUND)
        return false;
    // RegDeleteTree empties the key; the key itself goes with RegDeleteKey.
    RegDeleteKeyA(HKEY_CURRENT_USER, kApplicationKey);
    win32::ScopedRegKey opened;
    // Success is judged by the key no longer opening, which also covers a failed RegDeleteKeyA.
    return RegOpenKeyExA(HKEY_CURRENT_USER, kApplicationKey, 0, KEY_READ, opened.put()) != ERROR_SUCCESS;
}

void WriteMoxtrelSetting(const std::string& key, const std::string& value)
{
    win32::RegistrySettingsStore().WriteSetting(kApplication, kSection, key, value);
}

std::string ReadMoxtrelSetting(const std::string& key)
{
    return win32::RegistrySettingsStore().ReadSetting(kApplication, kSection, key);
}

bool HasMoxtrelSetting(const std::string& key)
{
    win32::ScopedRegKey opened;
    const std::string path = std::string(kApplicationKey) + "\\" + kSection;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_QUERY_VALUE, opened.put()) != ERROR_SUCCESS)
        return false;
    // No type or data is asked for, so a value counts as present even when it is empty.
    return RegQueryValueExA(opened.get(), key.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

} // namespace moxtrel::testsupport
