#include "platform/win32/com/RegistrationTable.h"

#include "platform/win32/ScopedWin.h"

#include <cstdio>

namespace moxtrel::win32::com {

LONG OpenClassesRoot(RegistrationScope scope, HKEY* root)
{
    return RegCreateKeyExA(scope == RegistrationScope::Machine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER,
                           "Software\\Classes", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, root, nullptr);
}

std::string Substitute(const char* text, const Substitutions& substitutions)
{
    std::string result = text;
    for (const auto& [placeholder, value] : substitutions) {
        for (std::size_t at = result.find(placeholder); at != std::string::npos;
             at = result.find(placeholder, at + value.size()))
            result.replace(at, placeholder.size(), value);
    }
    return result;
}

LONG WriteEntries(HKEY root, const RegistryEntry* entries, std::size_t count, const Substitutions& substitutions)
{
    for (std::size_t i = 0; i < count; ++i) {
        const RegistryEntry& entry = entries[i];
        ScopedRegKey key;
        HKEY opened = nullptr;
        LONG error = RegCreateKeyExA(root, Substitute(entry.key, substitutions).c_str(), 0, nullptr, 0,
                                     KEY_SET_VALUE, nullptr, &opened, nullptr);
        if (error != ERROR_SUCCESS)
            return error;
        key.reset(opened);
        if (!entry.data)
            continue;
        const std::string data = Substitute(entry.data, substitutions);
        error = RegSetValueExA(key.get(), entry.valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                               static_cast<DWORD>(data.size() + 1));
        if (error != ERROR_SUCCESS)
            return error;
    }
    return ERROR_SUCCESS;
}

namespace {

bool IsGone(LONG error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

// Deletes the key only when nothing at all is left in it.
LONG RemoveKeyIfEmpty(HKEY root, const std::string& path)
{
    ScopedRegKey key;
    HKEY opened = nullptr;
    LONG error = RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, &opened);
    if (error != ERROR_SUCCESS)
        return IsGone(error) ? ERROR_SUCCESS : error;
    key.reset(opened);
    DWORD subkeys = 0;
    DWORD values = 0;
    error = RegQueryInfoKeyA(key.get(), nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values, nullptr,
                             nullptr, nullptr, nullptr);
    if (error != ERROR_SUCCESS)
        return error;
    key.reset();
    if (subkeys != 0 || values != 0)
        return ERROR_SUCCESS;
    error = RegDeleteKeyA(root, path.c_str());
    return IsGone(error) ? ERROR_SUCCESS : error;
}

} // namespace

LONG RemoveEntries(HKEY root, const RegistryEntry* entries, std::size_t count, const Substitutions& substitutions)
{
    LONG firstError = ERROR_SUCCESS;
    auto note = [&firstError](LONG error) {
        if (firstError == ERROR_SUCCESS && error != ERROR_SUCCESS && !IsGone(error))
            firstError = error;
    };
    for (std::size_t i = count; i-- > 0;) {
        const RegistryEntry& entry = entries[i];
        const std::string path = Substitute(entry.key, substitutions);
        if (entry.data) {
            ScopedRegKey key;
            HKEY opened = nullptr;
            const LONG error = RegOpenKeyExA(root, path.c_str(), 0, KEY_SET_VALUE, &opened);
            note(error);
            if (error == ERROR_SUCCESS) {
                key.reset(opened);
                note(RegDeleteValueA(key.get(), entry.valueName));
            }
        }
        note(RemoveKeyIfEmpty(root, path));
    }
    return firstError;
}

std::string GuidText(REFGUID guid)
{
    char text[40];
    std::snprintf(text, sizeof text, "{%08lX-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned long>(guid.Data1), guid.Data2, guid.Data3, guid.Data4[0], guid.Data4[1],
                  guid.Data4[2], guid.Data4[3], guid.Data4[4], guid.Data4[5], guid.Data4[6], guid.Data4[7]);
    return text;
}

} // namespace moxtrel::win32::com
