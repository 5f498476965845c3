/*
 * Writes and removes registry entries listed in a table, below the Classes key of the machine or
 * the current user. Both directions build a row's key path with the same substitutions, so removal
 * needs the table and values that the writing used. Writing runs from the first row to the last
 * and stops at the first error, leaving the earlier rows in place. Removal runs backwards, carries
 * on past errors and returns the first one.
 */
#include "platform/win32/com/RegistrationTable.h"

#include "platform/win32/ScopedWin.h"

#include <cstdio>

namespace moxtrel::win32::com {

// A failure comes back as an empty key, without the error code.
ScopedRegKey OpenClassesRoot(RegistrationScope scope)
{
    ScopedRegKey root;
    if (RegCreateKeyExW(scope == RegistrationScope::Machine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER,
            L"Software\\Classes", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, root.put(), nullptr) != ERROR_SUCCESS)
        root.release(); // nothing was opened; whatever the failed call left there is no key
    return root;
}

std::wstring Substitute(const char* text, const Substitutions& substitutions)
{
    std::wstring result(text, text + std::char_traits<char>::length(text)); // the table's texts are ASCII
    for (const auto& [placeholder, value] : substitutions) {
        // The search resumes after the inserted value, so a value containing its own placeholder
        // is not expanded again. Later pairs do see it: with A to B, then B to C, the text A ends
        // as C. A placeholder must not be empty, as that would match everywhere.
        for (std::size_t at = result.find(placeholder); at != std::string::npos;
             at = result.find(placeholder, at + value.size()))
            result.replace(at, placeholder.size(), value);
    }
    return result;
}

namespace {

// The value's name, empty for the key's default value.
std::wstring ValueName(const RegistryEntry& entry)
{
    // With no pairs Substitute only widens the text, so a placeholder in a value name stays as
    // written.
    return entry.valueName ? Substitute(entry.valueName, {}) : std::wstring();
}

bool IsGone(LONG error)
{
    // What is already absent counts as removed, so removing the same table twice succeeds.
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Deletes the key only when nothing at all is left in it.
LONG RemoveKeyIfEmpty(HKEY root, const std::wstring& path)
{
    ScopedRegKey key;
    LONG error = RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, key.put());
    if (error != ERROR_SUCCESS)
        return IsGone(error) ? ERROR_SUCCESS : error;
    DWORD subkeys = 0;
    DWORD values = 0;
    error = RegQueryInfoKeyW(
        key.get(), nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values, nullptr, nullptr, nullptr, nullptr);
    if (error != ERROR_SUCCESS)
        return error;
    // Closed before the delete, because a deleted key lingers until its last handle is closed.
    key.reset();
    if (subkeys != 0 || values != 0)
        return ERROR_SUCCESS;
    // RegDeleteKeyW refuses a key with subkeys, so one added since the count is not lost.
    error = RegDeleteKeyW(root, path.c_str());
    return IsGone(error) ? ERROR_SUCCESS : error;
}

} // namespace

LONG WriteEntries(HKEY root, const RegistryEntry* entries, std::size_t count, const Substitutions& substitutions)
{
    for (std::size_t i = 0; i < count; ++i) {
        const RegistryEntry& entry = entries[i];
        ScopedRegKey key;
        // Creates missing parent keys as well and opens a key that already exists, so a table can
        // be written again over itself.
        LONG error = RegCreateKeyExW(root, Substitute(entry.key, substitutions).c_str(), 0, nullptr, 0, KEY_SET_VALUE,
            nullptr, key.put(), nullptr);
        if (error != ERROR_SUCCESS)
            return error;
        // A row without data only makes sure that its key exists.
        if (!entry.data)
            continue;
        const std::wstring data = Substitute(entry.data, substitutions);
        // The size is in bytes and includes the terminator: three characters give (3 + 1) * 2 = 8.
        error = RegSetValueExW(key.get(), ValueName(entry).c_str(), 0, REG_SZ,
            reinterpret_cast<const BYTE*>(data.c_str()), static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
        if (error != ERROR_SUCCESS)
            return error;
    }
    return ERROR_SUCCESS;
}

LONG RemoveEntries(HKEY root, const RegistryEntry* entries, std::size_t count, const Substitutions& substitutions)
{
    LONG firstError = ERROR_SUCCESS;
    auto note = [&firstError](LONG error) {
        if (firstError == ERROR_SUCCESS && error != ERROR_SUCCESS && !IsGone(error))
            firstError = error;
    };
    // Backwards, so that subkeys listed after their parent go first and the parent can be found
    // empty. The test comes before the decrement: a count of 0 runs no pass, and the last pass has
    // i = 0.
    for (std::size_t i = count; i-- > 0;) {
        const RegistryEntry& entry = entries[i];
        const std::wstring path = Substitute(entry.key, substitutions);
        if (entry.data) {
            // Closes at the end of this block, before the key itself may be deleted below.
            ScopedRegKey key;
            const LONG error = RegOpenKeyExW(root, path.c_str(), 0, KEY_SET_VALUE, key.put());
            note(error);
            if (error == ERROR_SUCCESS)
                note(RegDeleteValueW(key.get(), ValueName(entry).c_str()));
        }
        note(RemoveKeyIfEmpty(root, path));
    }
    return firstError;
}

std::string GuidText(REFGUID guid)
{
    // The text takes 38 characters, 32 digits, 4 hyphens and 2 braces, plus the terminator.
    char text[40];
    std::snprintf(text, sizeof text, "{%08lX-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
        static_cast<unsigned long>(guid.Data1), guid.Data2, guid.Data3, guid.Data4[0], guid.Data4[1], guid.Data4[2],
        guid.Data4[3], guid.Data4[4], guid.Data4[5], guid.Data4[6], guid.Data4[7]);
    return text;
}

std::wstring WideGuidText(REFGUID guid)
{
    const std::string text = GuidText(guid);
    // The text is plain ASCII, so widening it character by character is exact.
    return std::wstring(text.begin(), text.end());
}

} // namespace moxtrel::win32::com
